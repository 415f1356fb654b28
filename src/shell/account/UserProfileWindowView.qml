import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Shell

ScreenFrame {
    id: view

    required property UserProfileWindow screen

    title: "Profile"
    backVisible: false
    actions: IconButton {
        objectName: "ProfileSettingsButton"
        visible: view.screen.signedIn
        text: view.screen.settingsShown ? "Hide account settings" : "Show account settings"
        glyph: "settings"
        glyphColor: view.screen.settingsShown ? Theme.accent : Theme.muted
        onClicked: view.screen.ToggleProfileSettingsPanel()
    }

    ScrollColumn {
        id: scroll
        anchors.fill: parent
        // The friends list refreshes when it is pulled down past its top and held.
        boundsBehavior: view.screen.signedIn ? Flickable.DragOverBounds : Flickable.StopAtBounds
        maximumWidth: view.screen.signedIn ? Theme.contentWidth : Theme.dialogWidth

        Loader {
            Layout.fillWidth: true
            sourceComponent: view.screen.signedIn ? profile : form
        }
        PrivacyButton {
            flows: view.screen.account
        }
    }
    // Loaded, so not bound: see kindora_lint_qml in cmake/Kindora.cmake.
    // qmllint disable unqualified
    Component {
        id: form

        ProfileLoginPanel {
            screen: view.screen
        }
    }
    Component {
        id: profile

        ProfileAccountPanel {
            screen: view.screen
            flickable: scroll
        }
    }
    // qmllint enable unqualified
}
