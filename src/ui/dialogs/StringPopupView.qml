import QtQuick
import QtQuick.Layouts
import Kindora.Ui

Dialog {
    id: view

    required property StringPopup screen
    readonly property string fieldName: screen.placeholder || screen.title || screen.message

    function done() {
        // A phone keyboard may still hold the last word.
        Qt.inputMethod.commit(); // qmllint disable type
        screen.KeyboardStatusChanged(StringPopup.Done);
    }

    title: screen.title
    maximumWidth: screen.multiLine ? Theme.contentWidth : Theme.dialogWidth
    onDismissed: screen.KeyboardStatusChanged(StringPopup.Canceled)

    DialogMessage {
        screen: view.screen
    }
    Loader {
        Layout.fillWidth: true
        focus: true
        sourceComponent: view.screen.multiLine ? severalLines : oneLine
    }
    // Loaded, so not bound: see kindora_lint_qml in cmake/Kindora.cmake.
    // qmllint disable unqualified
    Component {
        id: oneLine

        TextField {
            readonly property int kind: view.screen.contentType

            objectName: "TextField"
            focus: true
            text: view.screen.text
            placeholderText: view.screen.placeholder
            echoMode: kind === StringPopup.Password ? TextInput.Password : TextInput.Normal
            inputMethodHints: [Qt.ImhNoPredictiveText, Qt.ImhNone, Qt.ImhNoPredictiveText, Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase, Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase][kind]
            Accessible.name: view.fieldName
            onTextEdited: view.screen.text = text
            onAccepted: view.done()
            onActiveFocusChanged: if (activeFocus && focusReason !== Qt.ActiveWindowFocusReason)
                selectAll()
        }
    }
    Component {
        id: severalLines

        TextArea {
            text: view.screen.text
            placeholderText: view.screen.placeholder
            editor.objectName: "TextField"
            editor.focus: true
            editor.Accessible.name: view.fieldName
            onTextChanged: if (text !== view.screen.text)
                view.screen.text = text
            Component.onCompleted: editor.cursorPosition = editor.length
        }
    }
    // qmllint enable unqualified

    footer: Button {
        objectName: "DoneButton"
        Layout.fillWidth: true
        text: view.screen.options[0]
        glyph: view.screen.buttonGlyph
        enabled: view.screen.canFinish
        onClicked: view.done()
    }
}
