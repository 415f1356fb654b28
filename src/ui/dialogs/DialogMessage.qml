import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// The message of a dialog; without a title it is the dialog's main line.
RichLabel {
    required property DialogState screen

    objectName: "Message"
    Layout.fillWidth: true
    visible: screen.message !== ""
    markup: screen.richMessage ? screen.message : RichText.Escape(screen.message)
    size: screen.title === "" ? Theme.textLarge : Theme.textBody
    muted: screen.title !== ""
    lineHeight: Theme.paragraphLeading
}
