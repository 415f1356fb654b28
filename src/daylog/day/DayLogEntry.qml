import QtQuick
import Kindora.Ui

// A food, a meal, the water or a notice: picture, amount and name, calories, and the button for its options.
Pressable {
    id: entry

    required property var row

    signal optionsClicked(Item button)

    text: row.title
    enabled: !row.isNotice
    radius: Theme.radius
    Accessible.description: row.detail

    Picture {
        id: picture
        x: entry.row.isPart ? Theme.margin + Theme.spaceLarge : Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        source: entry.row.picture
        size: entry.row.isPart ? Theme.spaceLarge : Theme.pictureSmall
    }
    Label {
        id: title
        objectName: "DisplayName"
        x: picture.x + picture.width + Theme.space
        y: Math.round((entry.height - height - (detail.visible ? detail.height + Theme.stroke : 0)) / 2)
        width: Math.min(implicitWidth, figure.x - x - Theme.spaceSmall - (fold.visible ? fold.width : 0))
        text: entry.text
        weight: entry.row.isPart ? Font.Normal : Font.Medium
    }
    Glyph {
        id: fold
        x: title.x + title.width + Theme.unit
        anchors.verticalCenter: title.verticalCenter
        visible: entry.row.isMeal
        name: !entry.row.isMeal ? "" : entry.row.expanded ? "chevron-down" : "chevron-right"
        size: Theme.glyphSmall
        color: Theme.accent
    }
    Label {
        id: detail
        x: title.x
        y: title.y + title.height + Theme.stroke
        width: options.x + Theme.spaceSmall - x
        visible: text !== ""
        text: entry.row.detail
        size: Theme.textSmall
        muted: true
    }
    Label {
        id: figure
        objectName: "CalorieText"
        x: (options.visible ? options.x : entry.width - Theme.margin) - width
        y: title.y
        text: entry.row.figure
        weight: entry.row.isPart ? Font.Normal : Font.Bold
    }
    IconButton {
        id: options
        objectName: "OptionButton"
        x: entry.width - width
        anchors.verticalCenter: parent.verticalCenter
        visible: !entry.row.isNotice
        text: "Options for " + entry.text
        glyph: "ellipsis-vertical"
        onClicked: entry.optionsClicked(options)
    }
}
