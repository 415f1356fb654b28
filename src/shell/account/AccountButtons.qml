import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// What can be done with an address and a password, under a form that serves both purposes.
ColumnLayout {
    id: buttons

    signal create
    signal login
    signal forgot

    spacing: Theme.spaceSmall

    Button {
        objectName: "CreateAccountButton"
        Layout.fillWidth: true
        Layout.topMargin: Theme.unit
        text: "Create Account"
        onClicked: buttons.create()
    }
    Button {
        objectName: "LoginButton"
        Layout.fillWidth: true
        kind: Button.Secondary
        text: "Login"
        onClicked: buttons.login()
    }
    Button {
        objectName: "ForgotPasswordButton"
        Layout.alignment: Qt.AlignHCenter
        kind: Button.Plain
        text: "Forgot your password?"
        onClicked: buttons.forgot()
    }
}
