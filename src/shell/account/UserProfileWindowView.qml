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
        anchors.fill: parent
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
        }
    }
    // qmllint enable unqualified
}
