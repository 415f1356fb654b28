pragma ComponentBehavior: Bound
import QtQuick
import Kindora.Ui
import Kindora.DayLog

// A section's name and calories over its stretch of each of the day's nutrient bars. A tap folds the section.
Pressable {
    id: header

    required property var row
    readonly property var bars: row.bars

    objectName: row.title + "Header"
    text: row.title
    radius: Theme.radius
    Accessible.description: row.figure

    Label {
        x: Theme.margin
        height: Theme.rowHeight
        text: header.text
        size: Theme.textLarge
        weight: Font.DemiBold
    }
    Label {
        anchors.right: chevron.left
        anchors.rightMargin: Theme.spaceSmall
        height: Theme.rowHeight
        text: header.row.figure
        size: Theme.textSmall
        muted: true
    }
    Glyph {
        id: chevron
        x: parent.width - width - Theme.space
        y: (Theme.rowHeight - height) / 2
        name: header.row.expanded ? "chevron-down" : "chevron-right"
    }
    DayLogBars {
        x: Theme.margin
        y: header.height - height - Theme.space
        width: header.width - 2 * Theme.margin
        height: implicitHeight
        // Opaque where it paints, and so hidden when it has nothing to paint.
        visible: header.bars.length > 0
        bars: header.bars
        fills: [Theme.carbs, Theme.fat, Theme.protein, Theme.fiber]
        track: Theme.line
        captionColor: Theme.muted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textSmall
        smallestSize: Theme.textSmallest
        spacing: Theme.spaceSmall
        barHeight: Theme.unit
        radius: Theme.stroke
        gap: Theme.stroke
        dayOpacity: Theme.disabledOpacity
        // Painted over the header's own colour, the captions blend as a text of their own does.
        fillColor: Qt.tint(Theme.card, Theme.fill(header.color, header.hovered, header.down))
        Accessible.role: Accessible.StaticText
        Accessible.name: captions
    }
}
