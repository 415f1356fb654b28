import QtQuick
import Kindora.Ui

// A value's point: a dot that grows when tapped, with its value and unit above it while shown, and a picture if it has
// one. Its item stands at the point's place, so the dot is centred on the value.
Item {
    id: dot

    property color color: Theme.accent
    property bool shown: false
    property bool active: false
    property int grow: 2
    property string value
    property string label
    property string picture
    // How far the texts may reach to either side of the dot.
    property real leftRoom: Theme.contentWidth
    property real rightRoom: Theme.contentWidth

    signal tapped

    width: 0
    height: 0
    z: active ? 2 : 1

    Rectangle {
        id: disc
        anchors.centerIn: parent
        width: Theme.spaceSmall * (dot.active ? dot.grow : 1)
        height: width
        radius: width / 2
        color: dot.color
        border.width: Theme.stroke
        border.color: Theme.card

        Behavior on width {
            NumberAnimation {
                duration: Theme.quick
            }
        }
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: disc.top
        anchors.bottomMargin: Theme.unit
        visible: dot.picture !== "" && !dot.shown
        name: dot.picture
        size: Theme.pictureSmall
    }
    Rectangle {
        id: bubble
        x: Math.max(-dot.leftRoom, Math.min(-width / 2, dot.rightRoom - width))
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
        anchors.centerIn: parent
        width: Theme.touch
        height: Theme.touch
        onClicked: dot.tapped()
        Accessible.role: Accessible.Button
        Accessible.name: "Point " + dot.value
        Accessible.onPressAction: dot.tapped()
    }
}
