import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// Shows the hint over the item it fills, which is the whole screen.
Loader {
    id: view

    required property TutorialPanel screen
    property string title
    property string text

    anchors.fill: parent
    active: screen.panelShown
    focus: active

    // Loaded, so not bound: see kindora_lint_qml in cmake/Kindora.cmake.
    // qmllint disable unqualified
    sourceComponent: Dialog {
        title: view.title
        closeVisible: false
        onDismissed: view.screen.CloseTutorial()
        Keys.onEscapePressed: view.screen.CloseTutorial()

        Label {
            Layout.fillWidth: true
            text: view.text
            muted: true
            wrap: true
        }

        footer: Button {
            objectName: "CloseTutorialButton"
            Layout.fillWidth: true
            focus: true
            text: "Got It"
            onClicked: view.screen.CloseTutorial()
        }
    }
    // qmllint enable unqualified
}
