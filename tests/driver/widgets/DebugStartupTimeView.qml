import QtQuick
import Kindora.Driver
import Kindora.Ui

ScreenFrame {
    required property DebugStartupTime screen

    title: "Start-up Time"
    onBack: screen.PopFromStack()

    Label {
        objectName: "DisplayText"
        anchors.centerIn: parent
        text: screen.displayText.replace("\r", "")
        size: Theme.textTitle
        horizontalAlignment: Text.AlignHCenter
    }
}
