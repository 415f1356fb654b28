import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Common

// The account part of a settings screen: the e-mail and password rows, then what can be done without an account, or
// with one. `records` names what the account keeps, in the edition's words.
ColumnLayout {
    id: panel

    required property AccountSection account
    required property var rows
    required property string records

    objectName: "AccountSettingsGrid"
    spacing: Theme.spaceSmall

    SettingRowsCard {
        rows: panel.rows
    }
    ColumnLayout {
        objectName: "NoAccountPanel"
        visible: !panel.account.hasAccountPanelShown
        Layout.fillWidth: true
        spacing: Theme.spaceSmall

        Label {
            Layout.fillWidth: true
            leftPadding: Theme.unit
            rightPadding: Theme.unit
            text: "Enter your email and a password above, then create an account to keep your " + panel.records + " safe and see them on every device."
            size: Theme.textSmall
            muted: true
            wrap: true
        }
        Button {
            objectName: "CreateAccountButton"
            Layout.fillWidth: true
            text: "Create Account"
            onClicked: panel.account.CreateAccount()
        }
        Button {
            objectName: "LoginButton"
            Layout.fillWidth: true
            kind: Button.Secondary
            text: "Log In"
            onClicked: panel.account.LoginToAccount()
        }
        Button {
            objectName: "ForgotPasswordButton"
            Layout.alignment: Qt.AlignHCenter
            kind: Button.Plain
            text: "Forgot your password?"
            onClicked: panel.account.ForgotPasswordClicked()
        }
    }
    Card {
        objectName: "HasAccountPanel"
        visible: panel.account.hasAccountPanelShown
        padding: 0
        spacing: 0

        ListRow {
            objectName: "LogoutButton"
            text: "Log Out"
            glyph: "log-out"
            onClicked: panel.account.Logout()
        }
        ListRow {
            objectName: "DeleteAccountButton"
            text: "Delete Account"
            subtitle: "Remove your account and " + panel.records + " from our servers"
            glyph: "user-x"
            destructive: true
            divider: true
            onClicked: panel.account.DeleteAccount()
        }
    }
    Button {
        objectName: "PrivacyButton"
        visible: panel.account.hasPrivacyPolicy
        Layout.alignment: Qt.AlignHCenter
        kind: Button.Plain
        text: "Privacy Policy"
        onClicked: panel.account.PrivacyClicked()
    }
}
