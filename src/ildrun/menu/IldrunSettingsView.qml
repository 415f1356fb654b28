pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Ildrun

ScreenFrame {
    id: view

    required property IldrunSettings screen
    readonly property IldrunAccountHandler account: screen.account

    // A card of setting rows, a little lower than list rows, so that all of them fit on a phone.
    component RowsCard: Card {
        id: card

        property var rows

        padding: 0
        spacing: 0

        Repeater {
            model: card.rows

            SettingRowView {
                required property int index
                required property SettingRow modelData

                Layout.fillWidth: true
                implicitHeight: Theme.touch + Theme.unit
                row: modelData
                divider: index > 0
            }
        }
    }

    title: "Settings"
    onBack: screen.PopFromStack()

    ScrollColumn {
        id: body
        objectName: "ScrollBody"
        anchors.fill: parent
        spacing: Theme.spaceSmall
        // Without the account section the rows fit on a phone, and stand still.
        interactive: view.screen.accountShown || contentHeight > height

        SectionTitle {
            objectName: "AccountSettingsTitle"
            visible: view.screen.accountShown
            text: "Account"
        }
        ColumnLayout {
            objectName: "AccountSettingsGrid"
            visible: view.screen.accountShown
            Layout.fillWidth: true
            spacing: Theme.spaceSmall

            RowsCard {
                rows: view.screen.accountRows
            }
            ColumnLayout {
                objectName: "NoAccountPanel"
                visible: !view.account.hasAccountPanelShown
                Layout.fillWidth: true
                spacing: Theme.spaceSmall

                Label {
                    Layout.fillWidth: true
                    leftPadding: Theme.unit
                    rightPadding: Theme.unit
                    text: "Enter your email and a password above, then create an account to keep your fasts safe and see them on every device."
                    size: Theme.textSmall
                    muted: true
                    wrap: true
                }
                Button {
                    objectName: "CreateAccountButton"
                    Layout.fillWidth: true
                    text: "Create Account"
                    onClicked: view.account.CreateAccount()
                }
                Button {
                    objectName: "LoginButton"
                    Layout.fillWidth: true
                    kind: Button.Secondary
                    text: "Log In"
                    onClicked: view.account.LoginToAccount()
                }
                Button {
                    objectName: "ForgotPasswordButton"
                    Layout.alignment: Qt.AlignHCenter
                    kind: Button.Plain
                    text: "Forgot your password?"
                    onClicked: view.account.ForgotPasswordClicked()
                }
            }
            Card {
                objectName: "HasAccountPanel"
                visible: view.account.hasAccountPanelShown
                padding: 0
                spacing: 0

                ListRow {
                    objectName: "LogoutButton"
                    text: "Log Out"
                    glyph: "log-out"
                    onClicked: view.account.Logout()
                }
                ListRow {
                    objectName: "DeleteAccountButton"
                    text: "Delete Account"
                    subtitle: "Remove your account and fasts from our servers"
                    glyph: "user-x"
                    destructive: true
                    divider: true
                    onClicked: view.account.DeleteAccount()
                }
            }
            Button {
                objectName: "PrivacyButton"
                visible: view.account.hasPrivacyPolicy
                Layout.alignment: Qt.AlignHCenter
                kind: Button.Plain
                text: "Privacy Policy"
                onClicked: view.account.PrivacyClicked()
            }
        }
        SectionTitle {
            objectName: "AppSettingsTitle"
            Layout.topMargin: view.screen.accountShown ? Theme.spaceSmall : 0
            text: "Fasting"
        }
        RowsCard {
            objectName: "AppSettingsGrid"
            rows: view.screen.fastingRows
        }
        SectionTitle {
            text: "You and Your Units"
        }
        RowsCard {
            rows: view.screen.personalRows
        }
    }
}
