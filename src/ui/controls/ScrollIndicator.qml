import QtQuick
import QtQuick.Templates as T
import Kindora.Ui

// A thin scroll bar that shows while its view moves or the pointer is over it.
T.ScrollBar {
    id: control

    implicitWidth: Theme.spaceSmall
    implicitHeight: Theme.spaceSmall
    padding: Theme.stroke
    visible: size < 1
    minimumSize: 0.08
    hoverEnabled: true

    contentItem: Rectangle {
        radius: Theme.stroke
        color: Theme.faint
        opacity: control.active || control.hovered ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.slow
            }
        }
    }
}
