import QtQuick
import Kindora.Ui

// A search field with a button that empties it; Escape does the same. The owner sets `text` and acts on `edited`.
TextField {
    id: field

    signal edited(string text)

    objectName: "SearchField"
    glyph: "search"
    placeholderText: "Search"
    implicitHeight: Theme.touch
    rightPadding: Theme.touch
    font.pixelSize: Theme.textBody
    inputMethodHints: Qt.ImhNoPredictiveText
    onTextEdited: edited(text)
    onAccepted: Qt.inputMethod.hide() // qmllint disable type
    Keys.onEscapePressed: event => {
        event.accepted = length > 0;
        edited("");
    }

    IconButton {
        objectName: "ClearSearchButton"
        anchors.right: parent.right
        visible: field.length > 0
        focusPolicy: Qt.NoFocus
        text: "Clear search"
        glyph: "x"
        onClicked: field.edited("")
    }
}
