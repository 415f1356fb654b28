pragma ComponentBehavior: Bound
import QtQuick
import Kindora.Charts
import Kindora.Ui

// Paints a line chart: its pieces, then its points in front, with the cover that shrinks to reveal them.
ChartPlot {
    id: view

    required property OrbiskGraph_LineChart lineChart
    // While the cover hides the plot whole, nothing under it is painted.
    readonly property bool seen: view.lineChart.CoverAt(reveal.clock) < 1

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
    // Each set's line, painted as one item; it reaches past the plot's edges, as a line's round ends do.
    ChartSeries {
        visible: view.seen
        anchors.fill: parent
        anchors.margins: -Theme.spaceSmall
        chart: view.lineChart
        origin: Qt.point(view.origin.x + Theme.spaceSmall, view.origin.y + Theme.spaceSmall)
        unitX: view.unitX
        unitY: view.unitY
        series: ChartColors.series
        thinnest: Theme.hairline
    }
    // Every point's dot, painted as one item; a tap anywhere on the plot chooses the nearest point.
    ChartDots {
        id: dots
        objectName: "Points"
        visible: view.seen
        anchors.fill: parent
        anchors.margins: -Theme.spaceSmall
        chart: view.lineChart
        origin: Qt.point(view.origin.x + Theme.spaceSmall, view.origin.y + Theme.spaceSmall)
        unitX: view.unitX
        unitY: view.unitY
        diameter: Theme.spaceSmall
        border: Theme.stroke
        borderColor: Theme.card
        series: ChartColors.series
    }
    MouseArea {
        objectName: "PointChooser"
        anchors.fill: parent
        onClicked: mouse => view.lineChart.TapPoint(dots.NearestPoint(mouse.x + Theme.spaceSmall, mouse.y + Theme.spaceSmall))
        Accessible.role: Accessible.Button
        Accessible.name: "Choose a point"
    }
    // The texts over the points that show them, and the tapped points grown: made for those points alone.
    Repeater {
        model: view.lineChart.markers

        ChartDot {
            required property var modelData

            objectName: "Point" + modelData.index
            centreX: view.mapX(modelData.x)
            centreY: view.mapY(modelData.y)
            // Where the chart placed the text, else anywhere over the plot.
            leftRoom: modelData.textWidth > 0 ? centreX - modelData.textLeft : centreX
            rightRoom: modelData.textWidth > 0 ? modelData.textLeft + modelData.textWidth - centreX
                                               : view.plot.width - centreX + Theme.spaceSmall
            color: ChartColors.pick(modelData.color, modelData.set)
            shown: true
            // Only a grown dot stands over the painted one.
            dotShown: false
            value: modelData.value
            dotPicture: modelData.dotPicture
            tappable: false
            // A tapped point grows from a dot's size as it appears.
            Component.onCompleted: active = Qt.binding(() => modelData.active)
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
