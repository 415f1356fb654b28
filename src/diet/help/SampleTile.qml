import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// A food's tile, as an illustration.
Pressable {
    id: tile

    // Name, picture and calories.
    required property var food

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 21 * Theme.unit
    radius: Theme.radius
    color: Theme.background
    text: food[0]

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spaceSmall
        name: tile.food[1]
    }
    Label {
        y: tile.height - height - Theme.spaceSmall
        width: tile.width
        text: tile.text
        size: Theme.textSmall
        weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
    }
}
