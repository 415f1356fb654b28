pragma ComponentBehavior: Bound
import QtQuick
import Kindora.Ui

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
    FontMetrics {
        id: captionFont
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textSmall
    }
    // The bars share the width evenly, unless a caption would not fit its share: then each gets what its caption needs.
    Row {
        id: barRow

        readonly property real room: header.width - 2 * Theme.margin - Math.max(0, header.bars.length - 1) * spacing
        readonly property var needs: header.bars.map(bar => Math.ceil(captionFont.advanceWidth(bar.name + " " + bar.figure)))
        readonly property real needed: needs.reduce((sum, need) => sum + need, 0)
        readonly property bool even: needs.every(need => need <= room / needs.length)

        x: Theme.margin
        y: header.height - height - Theme.space
        spacing: Theme.spaceSmall

        Repeater {
            model: header.bars.length

            Rectangle {
                id: track

                required property int index
                readonly property var bar: header.bars[index] ?? {
                    name: "",
                    figure: "",
                    day: 0,
                    from: 0,
                    to: 0
                }
                readonly property color fill: [Theme.carbs, Theme.fat, Theme.protein, Theme.fiber][index]

                width: Math.floor(barRow.even || barRow.needed <= 0 ? barRow.room / barRow.needs.length : barRow.room * barRow.needs[index] / barRow.needed)
                height: Theme.unit
                radius: Theme.stroke
                color: Theme.line

                Label {
                    y: -height - Theme.stroke
                    width: track.width
                    text: track.bar.name + " " + track.bar.figure
                    size: Theme.textSmall
                    muted: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.textSmallest
                }
                Rectangle {
                    width: track.bar.day * track.width
                    height: track.height
                    radius: track.radius
                    color: track.fill
                    opacity: Theme.disabledOpacity
                }
                Rectangle {
                    x: track.bar.from * track.width
                    width: (track.bar.to - track.bar.from) * track.width
                    height: track.height
                    radius: track.radius
                    color: track.fill
                }
            }
        }
    }
}
