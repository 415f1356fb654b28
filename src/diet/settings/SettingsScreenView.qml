import QtQuick
import QtQuick.Layouts
import Kindora.Ui

ScreenFrame {
    id: view

    required property SettingsScreen screen

    title: screen.titleText
    maximumWidth: groups.rowsWidth
    titleBarVisible: screen.titleBarShown
    onBack: screen.PopFromStack()
    footer: Button {
        objectName: "DoneButton"
        Layout.fillWidth: true
        visible: !view.screen.titleBarShown
        text: "Done"
        onClicked: view.screen.Cancel()
    }

    Label {
        id: heading
        objectName: "TitleText"
        x: Math.round((parent.width - width) / 2)
        width: Math.min(parent.width - 2 * Theme.margin, Theme.contentWidth)
        visible: !view.screen.titleBarShown
        height: visible ? implicitHeight : 0
        topPadding: Theme.spaceLarge
        bottomPadding: Theme.margin
        size: Theme.textLarge
        weight: Font.Bold
        wrap: true
        horizontalAlignment: Text.AlignHCenter
        text: view.screen.titleText
        Accessible.role: Accessible.Heading
    }
    SettingsColumns {
        id: groups
        anchors.fill: parent
        anchors.topMargin: heading.height
        screen: view.screen
    }
}
