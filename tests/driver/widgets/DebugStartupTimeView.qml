pragma ComponentBehavior: Bound
import QtQuick
import Kindora.Driver
import Kindora.Ui

ScreenFrame {
    id: view

    required property DebugStartupTime screen

    title: "Start-up Time"
    onBack: view.screen.PopFromStack()

    Label {
        objectName: "DisplayText"
        anchors.centerIn: parent
        text: view.screen.displayText.replace("\r", "")
        size: Theme.textTitle
        horizontalAlignment: Text.AlignHCenter
    }
}
