import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// A button of a bottom bar, lit while one of its screens is on top. In a RowLayout the buttons share the width.
Pressable {
    id: control

    property string glyph
    property alias stateName: watcher.stateName
    property alias alternativeNames: watcher.alternativeNames
    readonly property alias selected: watcher.selected
    property color accent: Theme.accent
    readonly property color tint: selected ? accent : Theme.muted

    Layout.fillWidth: true
    Layout.preferredWidth: Theme.touch
    implicitHeight: Theme.bottomBarHeight
    topInset: Theme.unit
    bottomInset: Theme.unit
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.PageTab
    Accessible.checked: selected

    ToolbarButton {
        id: watcher
    }
    Rectangle {
        objectName: "SelectTab"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.pictureSmall
        height: Theme.stroke
        radius: Theme.hairline
        visible: control.selected
        color: control.accent
    }
    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: Theme.unit

        Glyph {
            anchors.horizontalCenter: parent.horizontalCenter
            name: control.glyph
            color: control.tint
        }
        Label {
            width: parent.width
            text: control.text
            size: Theme.textSmall
            weight: Font.Medium
            color: control.tint
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
