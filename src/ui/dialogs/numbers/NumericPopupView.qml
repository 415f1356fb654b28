import QtQuick
import QtQuick.Layouts
import Kindora.Ui

Dialog {
    id: view

    required property NumericPopup screen

    title: screen.title
    closeVisible: screen.cancelShown
    onDismissed: if (screen.cancelShown)
        screen.Cancel()
    Keys.onReturnPressed: screen.ButtonPressed(1)
    Keys.onEnterPressed: screen.ButtonPressed(1)

    DialogMessage {
        screen: view.screen
    }
    Stepper {
        id: stepper
        objectName: "Number"
        name: view.screen.label || view.screen.title
        text: view.screen.text || "0"
        textSize: Theme.textHero
        typing: view.screen.typing
        onUp: view.screen.TapUp()
        onDown: view.screen.TapDown()
        onReleased: view.screen.Release()
        onTapped: view.screen.AcceptKeyboardInput()
        onTyped: text => stepper.typedText = view.screen.KeyboardTextChanged(text)
        onTypingEnded: view.screen.CloseKeyboard()
    }
    Label {
        Layout.fillWidth: true
        Layout.topMargin: -Theme.spaceSmall
        visible: text !== ""
        text: view.screen.label
        muted: true
        horizontalAlignment: Text.AlignHCenter
    }

    footer: RowLayout {
        spacing: Theme.spaceSmall

        IconButton {
            objectName: "KeyboardButton"
            implicitWidth: Theme.buttonHeight
            implicitHeight: Theme.buttonHeight
            radius: Theme.radius
            color: Theme.accentSoft
            glyphColor: Theme.accent
            glyph: "keyboard"
            text: "Type the number"
            enabled: view.screen.allowKeyboard
            onClicked: view.screen.AcceptKeyboardInput()
        }
        Button {
            objectName: "DoneButton"
            Layout.fillWidth: true
            text: view.screen.options[0]
            onClicked: view.screen.ButtonPressed(1)
        }
    }
}
