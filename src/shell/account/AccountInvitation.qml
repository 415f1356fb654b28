import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// Says what an account is for, over a form that creates one.
ColumnLayout {
    spacing: Theme.space

    Picture {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.margin
        visible: Window.height > 180 * Theme.unit
        name: "locked-with-key"
        size: Theme.pictureLarge
    }
    AccountText {
        heading: true
        text: "Keep your diary safe"
    }
    AccountText {
        objectName: "AccountDisclaimerText"
        Layout.bottomMargin: Theme.unit
        text: "Create an account to have your diary on any device, or log in to the one you have."
    }
}
