import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Shell

// The profile screen of a user who has no e-mail account on this device.
ColumnLayout {
    id: panel

    required property UserProfileWindow screen

    objectName: "LoginProfilePanel"
    spacing: Theme.space

    AccountInvitation {}
    Card {
        EmailField {
            objectName: "EmailNameField"
            text: panel.screen.email
            onTextChanged: panel.screen.email = text
        }
        PasswordField {
            objectName: "PasswordField"
            text: panel.screen.password
            onTextChanged: panel.screen.password = text
            // Enter cannot tell a creation from a login, so it only moves on to the buttons.
            onAccepted: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
        }
        AccountButtons {
            Layout.bottomMargin: -Theme.spaceSmall
            onCreate: panel.screen.CreateAccount()
            onLogin: panel.screen.Login()
            onForgot: panel.screen.ForgotPasswordClicked()
        }
    }
}
