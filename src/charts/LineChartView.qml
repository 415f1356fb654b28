pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Kindora.Charts
import Kindora.Ui

// Paints a line chart: its pieces, then its points in front, with the cover that shrinks to reveal them.
ChartPlot {
    id: view

    required property OrbiskGraph_LineChart lineChart

    headroom: Theme.spaceLarge
    chart: lineChart
    objectName: "LineChart"

    // The measures of a point's text, which the chart takes to keep the shown texts apart.
    TextMetrics {
        id: digit
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textSmall
        font.weight: Font.Medium
        text: "8"
    }
    function fitTexts() {
        view.lineChart.FitTexts(view.plot.width, view.plot.height, digit.advanceWidth, Theme.spaceSmall, digit.height + Theme.unit,
                           Theme.spaceSmall / 2 + Theme.unit);
    }
    Connections {
        target: view.plot
        function onWidthChanged() {
            view.fitTexts();
        }
        function onHeightChanged() {
            view.fitTexts();
        }
    }
    Component.onCompleted: fitTexts()

    ChartReveal {
        id: reveal
        drawing: view.lineChart.drawing
        length: view.lineChart.revealDelay + view.lineChart.revealTime
    }
    Repeater {
        model: view.lineChart.lines

        Shape {
            id: piece

            required property var modelData

            anchors.fill: parent
            antialiasing: true

            ShapePath {
                strokeColor: ChartColors.pick(piece.modelData.color, piece.modelData.set)
                strokeWidth: Math.max(piece.modelData.thickness, Theme.hairline)
                fillColor: Theme.clear
                capStyle: ShapePath.RoundCap
                startX: view.mapX(piece.modelData.x1)
                startY: view.mapY(piece.modelData.y1)

                PathLine {
                    x: view.mapX(piece.modelData.x2)
                    y: view.mapY(piece.modelData.y2)
                }
            }
        }
    }
    Repeater {
        model: view.lineChart.points

        ChartDot {
            required property var modelData
            required property int index

            objectName: "Point" + index
            centreX: view.mapX(modelData.x)
            centreY: view.mapY(modelData.y)
            // Where the chart placed the text, else anywhere over the plot.
            leftRoom: modelData.textWidth > 0 ? centreX - modelData.textLeft : centreX
            rightRoom: modelData.textWidth > 0 ? modelData.textLeft + modelData.textWidth - centreX
                                               : view.plot.width - centreX + Theme.spaceSmall
            color: ChartColors.pick(modelData.color, modelData.set)
            shown: modelData.shown
            active: modelData.active
            value: modelData.value
            dotPicture: modelData.dotPicture
            onTapped: view.lineChart.TapPoint(index)
        }
    }
    Rectangle {
        objectName: "Cover"
        anchors.right: parent.right
        anchors.rightMargin: -Theme.spaceSmall
        y: -Theme.spaceLarge - Theme.margin
        height: parent.height + 2 * (Theme.spaceLarge + Theme.margin)
        width: (parent.width + Theme.spaceLarge) * view.lineChart.CoverAt(reveal.clock)
        visible: width > 0
        color: view.coverColor
        z: 3
    }
}
