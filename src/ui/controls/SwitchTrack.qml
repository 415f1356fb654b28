import QtQuick
import Kindora.Ui

// The drawing of a switch, for a row that is itself the control.
Rectangle {
    id: track

    property bool on: false

    implicitWidth: Theme.touch + Theme.unit
    implicitHeight: Theme.spaceLarge + Theme.unit
    radius: height / 2
    color: on ? Theme.accent : Theme.faint

    Rectangle {
        x: track.on ? track.width - width - y : y
        y: Theme.stroke
        width: height
        height: track.height - 2 * y
        radius: height / 2
        color: Theme.knob

        Behavior on x {
            NumberAnimation {
                duration: Theme.quick
            }
        }
    }
}
