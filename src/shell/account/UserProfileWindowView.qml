import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Shell

ScreenFrame {
    id: view

    required property UserProfileWindow screen
    // The card and the settings beside the friends, as soon as each column can have the content's measure.
    readonly property bool wide: screen.signedIn && width >= 2 * Theme.contentWidth + Theme.space + 2 * Theme.margin

    title: "Profile"
    maximumWidth: wide ? 2 * Theme.contentWidth + Theme.space : Theme.contentWidth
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
        maximumWidth: view.screen.signedIn ? view.maximumWidth : Theme.dialogWidth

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
            wide: view.wide
        }
    }
    // qmllint enable unqualified
}
