pragma ComponentBehavior: Bound
import QtQuick
import Kindora.Charts
import Kindora.Ui

// Paints an area chart: the filled segments, the line through the points, the points in front, the first and the
// chosen last x string under the ends, and the cover that shrinks to reveal it all.
ChartPlot {
    id: view

    required property OrbiskGraph_AreaChart areaChart
    // While the cover hides the plot whole, or the chart is not seen at all, nothing under it is painted.
    readonly property bool seen: view.opacity > 0 && view.areaChart.CoverAt(reveal.clock) < 1

    headroom: Theme.spaceLarge
    chart: areaChart
    objectName: "AreaChart"

    ChartReveal {
        id: reveal
        drawing: view.areaChart.drawing
        length: view.areaChart.revealDelay + view.areaChart.revealTime
    }
    // Every set's area, all behind the lines, and every set's line, painted as one item. It reaches past the plot's
    // edges, as a line's round ends do.
    ChartSeries {
        visible: view.seen
        anchors.fill: parent
        anchors.margins: -Theme.spaceSmall
        chart: view.areaChart
        origin: Qt.point(view.origin.x + Theme.spaceSmall, view.origin.y + Theme.spaceSmall)
        unitX: view.unitX
        unitY: view.unitY
        series: ChartColors.series
        plainArea: Qt.alpha(Theme.accent, 0.25)
        areaOpacity: 0.35
        thinnest: Theme.hairline
    }
    // The points' pictures stand over their dots, inside the plot, and behind every dot, so that a picture never
    // hides a point or the axis beside it.
    Repeater {
        model: view.areaChart.pictured

        Picture {
            required property var modelData

            objectName: "PointPicture"
            x: Math.max(0, Math.min(view.mapX(modelData.x) - size / 2, view.plot.width - size))
            y: view.mapY(modelData.y) - Theme.spaceSmall / 2 - Theme.unit - size
            visible: modelData.picture !== "" && !modelData.active
            name: modelData.picture
            tint: modelData.pictureTint
            size: Theme.pictureSmall
        }
    }
    // The dots reach past the plot's edges by half their size; a tap anywhere on the plot chooses the nearest.
    ChartDots {
        id: dots
        objectName: "Points"
        visible: view.seen
        anchors.fill: parent
        anchors.margins: -Theme.spaceSmall
        chart: view.areaChart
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
        onClicked: mouse => view.areaChart.TapPoint(dots.NearestPoint(mouse.x + Theme.spaceSmall, mouse.y + Theme.spaceSmall))
        Accessible.role: Accessible.Button
        Accessible.name: "Choose a point"
    }
    Repeater {
        model: view.areaChart.pictured

        Picture {
            required property var modelData

            x: view.mapX(modelData.x) - size / 2
            y: view.mapY(modelData.y) - size / 2
            visible: modelData.dotPicture !== ""
            name: modelData.dotPicture
            size: Math.max(Theme.spaceSmall, Theme.glyphSmall)
        }
    }
    // The tapped point, grown, with its texts over it; made only while there is one.
    Repeater {
        model: view.areaChart.activePoints

        ChartDot {
            required property var modelData

            objectName: "ActivePoint"
            centreX: view.mapX(modelData.x)
            centreY: view.mapY(modelData.y)
            leftRoom: centreX
            rightRoom: view.plot.width - centreX + Theme.spaceSmall
            color: ChartColors.pick(modelData.color, modelData.set)
            shown: true
            grow: 2
            value: modelData.value
            label: modelData.label
            dotPicture: modelData.dotPicture
            tappable: false
            // It grows from a dot's size as it appears.
            Component.onCompleted: active = true
        }
    }
    Label {
        objectName: "LeftXAxis"
        anchors.left: parent.left
        anchors.top: parent.bottom
        anchors.topMargin: Theme.unit
        text: view.areaChart.leftText
        size: Theme.textSmall
        muted: true
    }
    Label {
        objectName: "RightXAxis"
        anchors.right: parent.right
        anchors.top: parent.bottom
        anchors.topMargin: Theme.unit
        text: view.areaChart.rightText
        size: Theme.textSmall
        muted: true
    }
    Rectangle {
        objectName: "Cover"
        anchors.right: parent.right
        anchors.rightMargin: -Theme.spaceSmall
        y: -Theme.spaceLarge - Theme.margin
        height: parent.height + 2 * (Theme.spaceLarge + Theme.margin)
        width: (parent.width + Theme.spaceLarge) * view.areaChart.CoverAt(reveal.clock)
        visible: width > 0
        color: view.coverColor
        z: 3
    }
}
