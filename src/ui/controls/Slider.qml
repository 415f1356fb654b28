import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kindora.Ui

// A value between two ends; `moved` reports the person's own changes.
T.Slider {
    id: control

    Layout.fillWidth: true
    implicitWidth: 4 * Theme.touch
    implicitHeight: Theme.touch

    background: ProgressBar {
        y: (control.height - height) / 2
        height: implicitHeight
        value: control.position
    }
    handle: Rectangle {
        x: control.visualPosition * (control.width - width)
        y: (control.height - height) / 2
        width: Theme.spaceLarge + Theme.unit
        height: width
        radius: width / 2
        color: Theme.knob
        border.color: Theme.accent
        border.width: control.visualFocus || control.pressed ? Theme.unit : Theme.stroke
    }
}
