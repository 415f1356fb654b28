import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// A thin bar, filled from 0 to 1. A value that is not a number draws it empty.
Rectangle {
    id: bar

    property real value: 0
    property color fill: Theme.accent

    Layout.fillWidth: true
    implicitWidth: 2 * Theme.touch
    implicitHeight: Theme.barThickness
    radius: height / 2
    color: Theme.line

    Rectangle {
        visible: isFinite(bar.value) && bar.value > 0
        width: visible ? Math.max(height, Math.min(bar.value, 1) * bar.width) : 0
        height: bar.height
        radius: bar.radius
        color: bar.fill
    }
}
