import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Shell

ScreenFrame {
    id: view

    required property UserAccountWindow screen
    readonly property bool cramped: height < 180 * Theme.unit

    titleBarVisible: false

    ScrollColumn {
        anchors.fill: parent
        maximumWidth: Theme.dialogWidth
        topPadding: Theme.margin
        stretch: true

        Item {
            Layout.fillHeight: true
        }
        Picture {
            Layout.alignment: Qt.AlignHCenter
            name: Theme.editionMark
            size: view.cramped ? Theme.picture : Theme.pictureLarge
        }
        AccountText {
            Layout.bottomMargin: Theme.unit
            text: view.screen.isLogin ? "Welcome back. Your diary is where you left it." : "An account keeps your diary safe and brings it to all your devices."
        }
        Card {
            AccountText {
                objectName: "CardTitle"
                heading: true
                size: view.cramped ? Theme.textLarge : Theme.textTitle
                text: view.screen.isLogin ? "Enter your information below" : "Create your account"
            }
            EmailField {
                objectName: "EmailInput"
                text: view.screen.email
                onTextChanged: view.screen.email = text
            }
            PasswordField {
                objectName: "PasswordInput"
                text: view.screen.password
                onTextChanged: view.screen.password = text
                onAccepted: view.screen.SubmitAccount()
            }
            Button {
                objectName: "SubmitButton"
                Layout.fillWidth: true
                text: view.screen.isLogin ? "Login" : "Create Account"
                onClicked: view.screen.SubmitAccount()
            }
            Button {
                objectName: "ForgotPasswordButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: -Theme.spaceSmall
                Layout.bottomMargin: -Theme.spaceSmall
                kind: Button.Plain
                text: "Forgot your password?"
                onClicked: view.screen.ForgotPassword()
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 0

            Label {
                objectName: "ToggleLoginText"
                leftPadding: Theme.space
                text: view.screen.isLogin ? "Don't have an account?" : "Already have an account?"
                muted: true
            }
            Button {
                objectName: "ToggleLoginButton"
                kind: Button.Plain
                text: view.screen.isLogin ? "Sign Up" : "Log In"
                onClicked: view.screen.ToggleLoginWindow(!view.screen.isLogin)
            }
        }
        AccountText {
            objectName: "Status"
            visible: text !== ""
            text: view.screen.failure
            color: Theme.danger
        }
        Button {
            objectName: "AnonButton"
            Layout.fillWidth: true
            visible: !view.screen.isLogin
            kind: Button.Secondary
            text: "Continue Without an Account"
            onClicked: view.screen.UseAnonymously()
        }
        Item {
            Layout.fillHeight: true
        }
        PrivacyButton {
            flows: view.screen.flows
        }
    }
}
