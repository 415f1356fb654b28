pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Charts
import Kindora.Ui

// Paints a pie chart: the slices from the top, counter-clockwise, each with its percentage, the round cover that
// unwinds to reveal them, and the legend below.
ColumnLayout {
    id: view

    required property OrbiskGraph_PieChart pieChart
    // The colour of what the pie stands on, which its cover and the slices' outlines take.
    property color coverColor: Theme.card
    // Off where the screen names the slices itself.
    property alias legendVisible: legend.visible

    objectName: "PieChart"
    spacing: Theme.margin

    ChartReveal {
        id: reveal
        drawing: view.pieChart.drawing
        length: view.pieChart.revealLength
    }
    Item {
        id: pie

        readonly property real radius: Math.min(width, height) / 2
        readonly property real scale: radius / Math.max(view.pieChart.axisWidth / 2, 1)
        readonly property real cover: view.pieChart.CoverAt(reveal.clock)

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: Theme.pictureHero

        Rectangle {
            anchors.centerIn: parent
            width: 2 * pie.radius
            height: width
            radius: pie.radius
            color: Theme.line
            visible: view.pieChart.slices.length === 0 || view.pieChart.note !== ""
        }
        // Every slice, painted as one item.
        ChartPie {
            anchors.fill: parent
            chart: view.pieChart
            series: ChartColors.series
            outline: view.coverColor
            stroke: Theme.stroke
        }
        Repeater {
            model: view.pieChart.slices

            Label {
                required property var modelData

                x: pie.width / 2 + modelData.textX * pie.scale - width / 2
                y: pie.height / 2 - modelData.textY * pie.scale - height / 2
                visible: modelData.end - modelData.start >= 0.05
                text: modelData.text
                size: Theme.textSmall
                weight: Font.DemiBold
                color: Theme.text
                style: Text.Outline
                styleColor: view.coverColor
            }
        }
        // Covers the circle from where the reveal has got to, round to the fill origin.
        ChartPieCover {
            objectName: "Cover"
            anchors.fill: parent
            visible: pie.cover > 0
            share: pie.cover
            outline: view.coverColor
            stroke: Theme.stroke
        }
    }
    Flow {
        id: legend
        objectName: "Legend"
        Layout.fillWidth: true
        spacing: Theme.space

        Repeater {
            model: view.pieChart.legend

            Row {
                id: entry

                required property var modelData
                required property int index

                spacing: Theme.spaceSmall

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.space
                    height: width
                    radius: width / 2
                    color: ChartColors.pick(entry.modelData.color, entry.index)
                }
                Label {
                    text: entry.modelData.name
                    size: Theme.textSmall
                    weight: Font.Medium
                }
                Label {
                    text: entry.modelData.value
                    size: Theme.textSmall
                    muted: true
                }
            }
        }
    }
    // What to say instead of the shares, or beside a pie of one value.
    Rectangle {
        objectName: "Note"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(view.width, note.implicitWidth + 2 * Theme.space)
        Layout.preferredHeight: note.implicitHeight + Theme.spaceSmall
        radius: Theme.radiusSmall
        visible: view.pieChart.note !== ""
        color: Theme.accentSoft

        Label {
            id: note
            anchors.centerIn: parent
            width: Math.min(implicitWidth, view.width - 2 * Theme.space)
            text: view.pieChart.note
            wrap: true
            size: Theme.textSmall
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
