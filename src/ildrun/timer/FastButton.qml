import QtQuick
import Kindora.Ui
import Kindora.Ildrun

// A button of the fasting screens: while it is held, its caption sinks a little, and rises again when let go.
Button {
    id: control

    readonly property IconMovement movement: movement

    IconMovement {
        id: movement
        movedInPosition: Qt.point(0, Theme.unit / 2)
        movedOutPosition: Qt.point(0, 0)
        parentInteractable: control.enabled
    }
    Translate {
        id: shift
        x: movement.position.x
        y: movement.position.y
    }
    Binding {
        target: control.contentItem
        property: "transform"
        value: shift
    }

    onPressed: movement.MoveIconIn()
    onReleased: movement.MoveIconOut()
    onCanceled: movement.MoveIconOut()
}
