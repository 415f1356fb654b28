import QtQuick

// Turns the mouse wheel or a touch pad into whole steps; down and right are positive.
WheelHandler {
    readonly property int notch: 120
    property real pending: 0

    signal stepped(int steps)

    target: null
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    onWheel: event => {
        pending -= (orientation === Qt.Vertical ? event.angleDelta.y : event.angleDelta.x) / notch;
        const steps = Math.trunc(pending);
        pending -= steps;
        if (steps !== 0)
            stepped(steps);
    }
}
