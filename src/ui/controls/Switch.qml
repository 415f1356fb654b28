import QtQuick
import Kindora.Ui

// An on/off control; `text` is its accessible name. It reports `clicked`; the owner sets `on`.
Pressable {
    property alias on: track.on

    implicitWidth: track.implicitWidth + Theme.spaceSmall
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.CheckBox
    Accessible.checked: on

    SwitchTrack {
        id: track
        anchors.centerIn: parent
    }
}
