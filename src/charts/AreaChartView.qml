pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Kindora.Charts
import Kindora.Ui

// Paints an area chart: the filled segments, the line through the points, the points in front, the first and the
// chosen last x string under the ends, and the cover that shrinks to reveal it all.
ChartPlot {
    id: view

    required property OrbiskGraph_AreaChart areaChart

    headroom: Theme.spaceLarge
    chart: areaChart
    objectName: "AreaChart"

    ChartReveal {
        id: reveal
        drawing: view.areaChart.drawing
        length: view.areaChart.revealDelay + view.areaChart.revealTime
    }
    Repeater {
        model: view.areaChart.segments

        Shape {
            id: segment

            required property var modelData
            readonly property real leftEdge: view.mapX(modelData.x)
            readonly property real rightEdge: view.mapX(modelData.x + modelData.width)
            readonly property real floorY: view.mapY(modelData.y)

            anchors.fill: parent
            antialiasing: true

            ShapePath {
                fillColor: segment.modelData.color === undefined ? Qt.alpha(Theme.accent, 0.25)
                                                                   : Qt.alpha(ChartColors.pick(segment.modelData.color, segment.modelData.set), 0.35)
                strokeColor: Theme.clear
                startX: segment.leftEdge
                startY: segment.floorY

                PathLine {
                    x: segment.leftEdge
                    y: view.mapY(segment.modelData.y + segment.modelData.from)
                }
                PathLine {
                    x: segment.rightEdge
                    y: view.mapY(segment.modelData.y + segment.modelData.to)
                }
                PathLine {
                    x: segment.rightEdge
                    y: segment.floorY
                }
            }
        }
    }
    Repeater {
        model: view.areaChart.lines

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
    // The points' pictures stand over their dots, inside the plot, and behind every dot, so that a picture never
    // hides a point or the axis beside it.
    Repeater {
        model: view.areaChart.points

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
    Repeater {
        model: view.areaChart.points

        ChartDot {
            required property var modelData
            required property int index

            objectName: "Point" + index
            centreX: view.mapX(modelData.x)
            centreY: view.mapY(modelData.y)
            leftRoom: centreX
            rightRoom: view.plot.width - centreX + Theme.spaceSmall
            color: ChartColors.pick(modelData.color, modelData.set)
            shown: modelData.active
            active: modelData.active
            grow: 2
            value: modelData.value
            label: modelData.label
            dotPicture: modelData.dotPicture
            onTapped: view.areaChart.TapPoint(index)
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
