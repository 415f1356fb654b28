import QtQuick
import Kindora.Ui

// Shows a manager's screens, with the loading overlay over them.
ScreenStackItem {
    id: stack

    focus: true

    Loader {
        anchors.fill: parent
        z: Infinity
        active: stack.manager ? stack.manager.loadingShown : false
        sourceComponent: LoadingScreen {}
    }
}
