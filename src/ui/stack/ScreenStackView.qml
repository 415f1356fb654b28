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
        // Loaded, so not bound: see kindora_lint_qml in cmake/Kindora.cmake.
        // qmllint disable unqualified
        sourceComponent: LoadingScreen {
            message: stack.manager ? stack.manager.loadingMessage : ""
        }
        // qmllint enable unqualified
    }
}
