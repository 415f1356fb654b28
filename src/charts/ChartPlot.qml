pragma ComponentBehavior: Bound
import QtQuick
import Kindora.Charts
import Kindora.Ui

// The frame of a chart with axes: its titles, its y markers with their guide lines, its x markers, and a drawing area
// that maps the chart's own terms (origin at the centre, y up) to the screen. What a chart kind paints goes inside.
Item {
    id: frame

    required property OrbiskGraph chart
    default property alias content: plot.data
    // How far, in the chart's terms, the elements reach past the bounds on either side.
    property real overhang: 0
    // Room above the drawing area for what stands over its highest element.
    property int headroom: Theme.space
    // The colour of what the chart stands on, which its reveal's cover takes.
    property color coverColor: Theme.card
    readonly property alias plot: plot
    readonly property real axisWidth: Math.max(chart.axisWidth, 1)
    readonly property real axisHeight: Math.max(chart.axisHeight, 1)

    // The drawing area's pixels for one unit of the chart's terms, and where its origin stands in the area.
    readonly property real unitX: plot.width / (axisWidth + 2 * overhang)
    readonly property real unitY: plot.height / axisHeight
    readonly property point origin: Qt.point(mapX(0), mapY(0))

    function mapX(x: real): real {
        return (x + axisWidth / 2 + overhang) / (axisWidth + 2 * overhang) * plot.width;
    }
    function mapY(y: real): real {
        return (axisHeight / 2 - y) / axisHeight * plot.height;
    }

    implicitHeight: Theme.pictureHero * 2

    // The gutter for the y markers is as wide as the widest of them.
    TextMetrics {
        id: widest
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textSmall
        text: frame.chart.longestYMarker
    }

    Label {
        id: titleY
        objectName: "TitleY"
        anchors.left: parent.left
        anchors.top: parent.top
        width: parent.width
        text: frame.chart.titleY
        size: Theme.textSmall
        weight: Font.Medium
        muted: true
    }
    Item {
        id: plot
        objectName: "Plot"
        anchors.left: parent.left
        anchors.leftMargin: Math.ceil(widest.advanceWidth) + Theme.space
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceSmall
        anchors.top: titleY.bottom
        anchors.topMargin: frame.headroom
        anchors.bottom: titleX.top
        anchors.bottomMargin: Theme.spaceLarge
        z: 1
    }
    Repeater {
        model: frame.chart.yMarkers

        Item {
            id: marker

            required property var modelData

            x: 0
            y: plot.y + frame.mapY(modelData.y)
            width: plot.x + plot.width
            height: 0

            Rectangle {
                x: plot.x
                width: plot.width
                height: Theme.hairline
                color: Theme.line
            }
            Label {
                anchors.verticalCenter: parent.top
                width: plot.x - Theme.spaceSmall
                text: marker.modelData.text
                size: Theme.textSmall
                muted: true
                horizontalAlignment: Text.AlignRight
            }
        }
    }
    Repeater {
        model: frame.chart.xMarkers

        Label {
            required property var modelData

            x: plot.x + frame.mapX(modelData.x) - width / 2
            y: plot.y + plot.height + Theme.unit
            text: modelData.text
            size: Theme.textSmall
            muted: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Label {
        id: titleX
        objectName: "TitleX"
        anchors.bottom: noteBox.top
        anchors.bottomMargin: noteBox.visible ? Theme.spaceSmall : 0
        anchors.horizontalCenter: plot.horizontalCenter
        text: frame.chart.titleX
        size: Theme.textSmall
        weight: Font.Medium
        muted: true
    }
    // What to say instead of a chart, or beside a chart of one value, under the chart.
    Rectangle {
        id: noteBox
        objectName: "Note"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: plot.horizontalCenter
        width: Math.min(plot.width, note.implicitWidth + 2 * Theme.space)
        height: visible ? note.implicitHeight + Theme.spaceSmall : 0
        radius: Theme.radiusSmall
        visible: frame.chart.note !== ""
        color: Theme.accentSoft

        Label {
            id: note
            anchors.centerIn: parent
            width: Math.min(implicitWidth, plot.width - 2 * Theme.space)
            text: frame.chart.note
            wrap: true
            size: Theme.textSmall
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
