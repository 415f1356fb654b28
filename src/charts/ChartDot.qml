import QtQuick
import Kindora.Ui

// A value's point: a dot that grows when tapped, with its value and unit above it while shown. Its item is the touch
// area, centred on the value by `centreX` and `centreY`.
Item {
    id: dot

    property color color: Theme.accent
    property bool shown: false
    property bool active: false
    property int grow: 2
    property string value
    property string label
    // A picture drawn in place of the dot.
    property string dotPicture
    // Whether the dot shows while not grown: not where a chart paints its dots itself.
    property bool dotShown: true
    // How far the texts may reach to either side of the dot.
    property real leftRoom: Theme.contentWidth
    property real rightRoom: Theme.contentWidth
    // Whether the dot takes its own taps; else they reach what lies under it.
    property bool tappable: true

    property real centreX
    property real centreY

    signal tapped

    x: centreX - width / 2
    y: centreY - height / 2
    width: Theme.touch
    height: Theme.touch
    z: active ? 2 : 1

    Rectangle {
        id: disc
        anchors.centerIn: parent
        visible: dot.dotShown || dot.active
        width: Theme.spaceSmall * (dot.active ? dot.grow : 1)
        height: width
        radius: width / 2
        color: dot.dotPicture === "" ? dot.color : Theme.clear
        border.width: dot.dotPicture === "" ? Theme.stroke : 0
        border.color: Theme.card

        Picture {
            anchors.centerIn: parent
            visible: dot.dotPicture !== ""
            name: dot.dotPicture
            size: Math.max(parent.width, Theme.glyphSmall)
        }

        Behavior on width {
            NumberAnimation {
                duration: Theme.quick
            }
        }
    }
    Rectangle {
        id: bubble
        x: dot.width / 2 + Math.max(-dot.leftRoom, Math.min(-width / 2, dot.rightRoom - width))
        anchors.bottom: disc.top
        anchors.bottomMargin: Theme.unit
        visible: dot.shown && text.text.trim() !== ""
        width: text.implicitWidth + Theme.spaceSmall
        height: text.implicitHeight + Theme.unit
        radius: Theme.unit
        color: dot.active ? dot.color : Theme.card
        border.width: dot.active ? 0 : Theme.hairline
        border.color: Theme.line

        Label {
            id: text
            anchors.centerIn: parent
            text: (dot.value + " " + dot.label).trim()
            size: Theme.textSmall
            weight: Font.Medium
            color: dot.active ? Theme.card : Theme.text
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: dot.tappable
        onClicked: dot.tapped()
        Accessible.role: Accessible.Button
        Accessible.name: "Point " + dot.value
        Accessible.onPressAction: dot.tapped()
    }
}
