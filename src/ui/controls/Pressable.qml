import QtQuick
import QtQuick.Templates as T
import Kindora.Ui

// Anything that can be tapped: it shows hover, press and keyboard focus, and takes Enter and Space.
T.AbstractButton {
    id: control

    property color color: Theme.clear
    property color borderColor: Theme.clear
    property real radius: Theme.radiusSmall

    function activate() {
        if (checkable) {
            toggle();
            toggled();
        }
        clicked();
    }

    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()

    background: Rectangle {
        radius: control.radius
        color: Theme.fill(control.color, control.hovered, control.down)
        border.color: control.visualFocus ? (Qt.colorEqual(control.color, Theme.accent) ? Theme.text : Theme.accent) : control.borderColor
        border.width: control.visualFocus ? Theme.stroke : control.borderColor.a > 0 ? Theme.hairline : 0
    }
}
