import QtQuick
import QtQuick.Layouts
import Kindora.Ui

ScreenFrame {
    id: view

    required property NoInternetScreen screen

    onBack: screen.PopFromStack()

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spaceLarge, Theme.dialogWidth)
        spacing: Theme.margin

        Glyph {
            Layout.alignment: Qt.AlignHCenter
            name: "wifi-off"
            size: Theme.picture
        }
        EmptyState {
            title: "No Internet Connection"
            text: "Check your Wi-Fi or mobile data. This screen closes as soon as you are back online."
        }
    }
}
