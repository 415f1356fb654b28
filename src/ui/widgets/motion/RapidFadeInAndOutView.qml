import QtQuick
import Kindora.Ui

// A text that pulses while it is visible.
Label {
    id: view

    property alias fadeInColor: pulse.fadeInColor
    property alias fadeOutColor: pulse.fadeOutColor
    property alias rotateSpeed: pulse.rotateSpeed

    color: pulse.color
    rotation: pulse.angle

    RapidFadeInAndOut {
        id: pulse
        enabled: view.visible
        fadeInColor: Theme.accent
        fadeOutColor: Theme.faint
    }
}
