pragma ComponentBehavior: Bound
import QtQuick
import Kindora.Charts
import Kindora.Ui

// Paints a bar chart: each bar centred on its place, growing from the bottom edge, with its value and unit above it
// when the bar is wide enough to carry them.
ChartPlot {
    id: view

    required property OrbiskGraph_BarChart barChart

    chart: barChart
    overhang: barChart.overhang
    headroom: Theme.spaceLarge + Theme.margin
    objectName: "BarChart"

    ChartReveal {
        id: reveal
        drawing: view.barChart.drawing
        length: view.barChart.timelineLength
    }
    Repeater {
        model: view.barChart.bars

        Item {
            id: bar

            required property var modelData
            required property int index
            readonly property bool shown: view.barChart.ShownAt(index, reveal.clock)
            readonly property real fullHeight: view.mapY(modelData.y) - view.mapY(modelData.y + modelData.height)

            x: view.mapX(modelData.x - modelData.width / 2)
            width: view.mapX(modelData.x + modelData.width / 2) - x
            height: fullHeight * view.barChart.GrowthAt(index, reveal.clock)
            y: view.mapY(modelData.y) - height

            Rectangle {
                anchors.fill: parent
                visible: bar.shown
                radius: Math.min(Theme.unit, bar.width / 2)
                color: ChartColors.pick(bar.modelData.color, 0)
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.top
                anchors.bottomMargin: Theme.unit
                visible: bar.shown && view.plot.width / Math.max(view.barChart.bars.length, 1) >= implicitWidth + Theme.unit
                text: bar.modelData.text
                size: Theme.textSmall
                weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                lineHeight: Theme.captionLeading
            }
        }
    }
}
