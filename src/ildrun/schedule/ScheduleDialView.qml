pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Kindora.Ui
import Kindora.Ildrun

// The 24-hour dial, midnight at the top: the fast as an arc on two rings, its hours marked, and a handle at each end
// that follows the finger or the mouse around the dial.
Item {
    id: dial

    required property IldrunSchedule screen
    readonly property ScheduleDial face: screen.dial
    readonly property real centre: width / 2
    readonly property real outerRadius: centre - Theme.touch / 2
    readonly property real outerStroke: 5 * Theme.unit
    readonly property real innerRadius: outerRadius - outerStroke / 2 - Theme.space
    readonly property real innerStroke: Theme.barThickness
    readonly property real markRadius: innerRadius - Theme.spaceLarge
    readonly property color arcColor: screen.fastActive ? Theme.fasting : Theme.faint

    function report(item, x, y) {
        const point = item.mapToItem(dial, x, y);
        dial.screen.PointerMoved((point.x - dial.centre) / dial.markRadius, (point.y - dial.centre) / dial.markRadius);
    }

    component Ring: ShapePath {
        id: ring

        required property real radius
        property real from: 0
        property real sweep: 360

        fillColor: Theme.clear
        capStyle: sweep >= 360 ? ShapePath.FlatCap : ShapePath.RoundCap

        PathAngleArc {
            centerX: dial.centre
            centerY: dial.centre
            radiusX: ring.radius
            radiusY: ring.radius
            startAngle: ring.from - 90
            sweepAngle: ring.sweep
        }
    }

    component Handle: Item {
        id: handle

        required property bool add
        required property real angle
        property alias glyph: symbol.name

        x: dial.centre + dial.outerRadius * Math.sin(angle * Math.PI / 180) - width / 2
        y: dial.centre - dial.outerRadius * Math.cos(angle * Math.PI / 180) - height / 2
        width: Theme.touch
        height: Theme.touch
        visible: dial.face.handlesShown
        Accessible.role: Accessible.Slider
        Accessible.name: add ? "End of the fast" : "Start of the fast"

        Rectangle {
            anchors.centerIn: parent
            width: Theme.pictureSmall + Theme.unit
            height: width
            radius: width / 2
            color: Theme.card
            border.color: Theme.fasting
            border.width: Theme.stroke
            scale: drag.pressed ? 1.15 : 1

            Glyph {
                id: symbol
                anchors.centerIn: parent
                size: Theme.glyphSmall
                color: Theme.fasting
            }
        }
        MouseArea {
            id: drag
            anchors.fill: parent
            preventStealing: true
            onPressed: mouse => {
                dial.report(drag, mouse.x, mouse.y);
                dial.screen.ChangeClockHourTapped(handle.add);
            }
            onPositionChanged: mouse => dial.report(drag, mouse.x, mouse.y)
            onReleased: dial.screen.PointerReleased()
            onCanceled: dial.screen.PointerReleased()
        }
    }

    Shape {
        objectName: "ScheduleDial"
        anchors.fill: parent
        antialiasing: true

        Ring {
            radius: dial.outerRadius
            strokeWidth: dial.outerStroke
            strokeColor: Theme.line
        }
        Ring {
            radius: dial.innerRadius
            strokeWidth: dial.innerStroke
            strokeColor: Theme.line
        }
        Ring {
            objectName: "ClockExterior_Circle"
            radius: dial.outerRadius
            strokeWidth: dial.face.ringShown ? dial.outerStroke : 0
            strokeColor: dial.face.ringShown ? dial.arcColor : Theme.clear
            from: dial.face.ringStartAngle
            sweep: dial.face.ringSweep
        }
        Ring {
            objectName: "ClockInterior_Circle"
            radius: dial.innerRadius
            strokeWidth: dial.face.ringShown ? dial.innerStroke : 0
            strokeColor: dial.face.ringShown ? dial.arcColor : Theme.clear
            from: dial.face.ringStartAngle
            sweep: dial.face.ringSweep
        }
    }
    Repeater {
        objectName: "ClockHoursTabTexts"
        model: 24

        Label {
            id: mark

            required property int index
            readonly property string look: dial.face.hourMarks[index] ?? "none"
            readonly property real angle: (index + 1) * 15 * Math.PI / 180

            x: dial.centre + dial.markRadius * Math.sin(angle) - width / 2
            y: dial.centre - dial.markRadius * Math.cos(angle) - height / 2
            text: index + 1
            size: Theme.textSmall
            weight: look === "inside" ? Font.Bold : Font.Normal
            color: look === "inside" ? dial.arcColor : Theme.muted
            opacity: look === "none" ? 0 : 1
        }
    }
    Column {
        anchors.centerIn: parent
        spacing: 0

        Label {
            objectName: "TotalTime_Text"
            anchors.horizontalCenter: parent.horizontalCenter
            text: dial.screen.totalText
            size: Theme.textHero
            weight: Font.Bold
            color: dial.screen.emptyDay ? Theme.muted : Theme.text
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: dial.screen.emptyDay ? "no fast" : dial.screen.fastActive ? "hours" : "hours, inactive"
            size: Theme.textSmall
            muted: true
        }
    }
    Handle {
        objectName: "ClockHour_MinusPoint"
        add: false
        angle: dial.face.startHandleAngle
        glyph: "play"
    }
    Handle {
        objectName: "ClockHour_AddPoint"
        add: true
        angle: dial.face.endHandleAngle
        glyph: "flag"
    }
}
