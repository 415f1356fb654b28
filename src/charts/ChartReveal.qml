import QtQuick
import Kindora.Ui

// The clock of a chart's reveal or growth: it runs from 0 to `length` seconds after each drawing. What a chart shows
// at a time is the chart's to say; this only lets the time pass, and rests once it has.
QtObject {
    id: reveal

    required property int drawing
    required property real length
    property real clock: 0
    readonly property real frame: 1 / 60

    property NumberAnimation animation: NumberAnimation {
        target: reveal
        property: "clock"
        from: 0
        // A frame past the end, so that the last one shows the finished state whatever the rounding.
        to: Math.max(reveal.length, 0) + reveal.frame
        duration: (Math.max(reveal.length, 0) + reveal.frame) * 1000
    }

    onDrawingChanged: animation.restart()
    Component.onCompleted: animation.restart()
}
