import QtQuick
import Kindora.Ui
import Kindora.Shell

ScreenFrame {
    id: view

    required property AccountCreatorWindow screen
    readonly property AccountCreator creator: screen.creator

    title: "Account"
    onBack: screen.PopFromStack()

    ScrollColumn {
        anchors.fill: parent
        maximumWidth: Theme.dialogWidth

        AccountInvitation {
            visible: !view.screen.signedIn
        }
        Card {
            visible: !view.screen.signedIn

            EmailField {
                objectName: "EmailField"
                text: view.creator.email
                onTextChanged: view.creator.email = text
            }
            PasswordField {
                objectName: "PasswordField"
                onTextChanged: view.creator.password = text
            }
            PasswordField {
                objectName: "ConfirmPasswordField"
                placeholderText: "Confirm Password"
                onTextChanged: view.creator.confirmPassword = text
                onAccepted: view.screen.CreateAccount()
            }
            AccountButtons {
                onCreate: view.screen.CreateAccount()
                onLogin: view.screen.Login()
                onForgot: view.creator.ForgotPasswordClicked()
            }
        }
        AccountText {
            visible: view.screen.signedIn
            heading: true
            text: "You're Signed In!"
        }
        LeaveAccountCard {
            visible: view.screen.signedIn
            flows: view.creator
        }
        PrivacyButton {
            flows: view.creator
        }
    }
}
