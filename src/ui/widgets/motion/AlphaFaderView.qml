import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// Children that a fader fades; becoming visible enables it.
ColumnLayout {
    id: view

    property AlphaFader fader: AlphaFader {}

    opacity: fader ? fader.alpha : 1
    visible: !fader || !fader.removed
    enabled: opacity > 0
    onVisibleChanged: fader?.SetEnabled(visible)
    Component.onCompleted: fader?.SetEnabled(visible)
}
