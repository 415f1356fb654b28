import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// A thin bar, filled from 0 to 1. A value that is not a number draws it empty.
Rectangle {
    id: bar

    property real value: 0
    // A paler fill behind the other, such as the value before a change.
    property real paleValue: 0
    property color fill: Theme.accent

    component Fill: Rectangle {
        required property Rectangle track
        required property real share

        visible: isFinite(share) && share > 0
        width: visible ? Math.max(height, Math.min(share, 1) * track.width) : 0
        height: track.height
        radius: track.radius
    }

    Layout.fillWidth: true
    implicitWidth: 2 * Theme.touch
    implicitHeight: Theme.barThickness
    radius: height / 2
    color: Theme.line

    Fill {
        track: bar
        share: bar.paleValue
        color: bar.fill
        opacity: Theme.disabledOpacity
    }
    Fill {
        track: bar
        share: bar.value
        color: bar.fill
    }
}
