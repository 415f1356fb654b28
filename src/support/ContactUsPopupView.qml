import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Support

Dialog {
    id: view

    required property ContactUsPopup screen

    title: screen.title
    maximumWidth: Theme.contentWidth
    onDismissed: screen.Cancel()

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceSmall

        DialogMessage {
            screen: view.screen
        }
        Button {
            objectName: "ChangeEmailButton"
            visible: !view.screen.anonymous
            kind: Button.Plain
            text: "Change"
            Accessible.name: "Change the reply address"
            onClicked: view.screen.ChangeEmail()
        }
    }
    TextArea {
        objectName: "MessageInput"
        Layout.preferredHeight: 4 * Theme.touch
        text: view.screen.text
        placeholderText: view.screen.placeholder
        editor.objectName: "InputField"
        editor.focus: true
        editor.Accessible.name: "Your message"
        onTextChanged: if (text !== view.screen.text)
            view.screen.text = text
    }

    footer: Button {
        objectName: "SendButton"
        Layout.fillWidth: true
        text: view.screen.options[0]
        glyph: "send"
        onClicked: view.screen.ButtonPressed(1)
    }
}
