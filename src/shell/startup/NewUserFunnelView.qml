import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Shell

// The edition's mark over a short welcome, with the way in below it.
Rectangle {
    id: view

    required property NewUserFunnel screen

    color: Theme.background

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, Theme.dialogWidth)
        spacing: Theme.spaceSmall

        Picture {
            Layout.alignment: Qt.AlignHCenter
            name: Theme.editionMark
            size: 30 * Theme.unit
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spaceSmall
            text: "Welcome to " + Look.edition
            size: Theme.textTitle
            weight: Font.Bold
            wrap: true
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
        }
        Label {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.space
            text: "What you log stays on this device and, with an account, on every device you sign in to."
            muted: true
            wrap: true
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            objectName: "GetStartedButton"
            Layout.fillWidth: true
            focus: true
            text: "Get Started"
            onClicked: view.screen.GetStarted()
        }
        Button {
            objectName: "TakeTourButton"
            Layout.fillWidth: true
            kind: Button.Secondary
            text: "Take the Tour"
            onClicked: view.screen.TakeTour()
        }
    }
}
