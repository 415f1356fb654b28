import QtQuick
import Kindora.Ui
import Kindora.DayLog

// A group's name and size; a tap opens or closes the group.
Pressable {
    id: header

    required property MyFoodsGroup group

    objectName: group ? group.label : ""
    text: group ? group.title : ""
    radius: Theme.radius
    Accessible.description: group ? group.figure : ""

    Label {
        x: Theme.margin
        height: parent.height
        text: header.text
        size: Theme.textLarge
        weight: Font.DemiBold
    }
    Label {
        anchors.right: chevron.left
        anchors.rightMargin: Theme.spaceSmall
        height: parent.height
        text: header.group ? header.group.figure : ""
        size: Theme.textSmall
        muted: true
    }
    Glyph {
        id: chevron
        objectName: header.group && header.group.expanded ? "MinimizeSprite" : "ExpandSprite"
        x: parent.width - width - Theme.space
        anchors.verticalCenter: parent.verticalCenter
        name: header.group && header.group.expanded ? "chevron-down" : "chevron-right"
    }
    onClicked: group.Toggle()
}
