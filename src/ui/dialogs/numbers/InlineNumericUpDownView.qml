import QtQuick
import Kindora.Ui

Stepper {
    required property InlineNumericUpDown control

    text: control.text
    typing: control.typing
    onUp: control.Up()
    onDown: control.Down()
    onReleased: control.Release()
    onTapped: control.AcceptKeyboardInput()
    onTyped: text => control.KeyboardTextChanged(text)
    onTypingEnded: control.CloseKeyboard()
}
