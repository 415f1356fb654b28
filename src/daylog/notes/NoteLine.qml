import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// One note: its tag and its delete button over its text.
Card {
    id: note

    required property var line

    signal textTapped
    signal tagTapped
    signal deleteTapped

    padding: Theme.unit
    spacing: 0

    RowLayout {
        Button {
            objectName: "TagText"
            Layout.maximumWidth: note.width - 2 * Theme.touch
            kind: Button.Plain
            glyph: "tag"
            text: note.line.tag
            onClicked: note.tagTapped()
        }
        Item {
            Layout.fillWidth: true
        }
        IconButton {
            text: "Delete note"
            glyph: "trash-2"
            onClicked: note.deleteTapped()
        }
    }
    Pressable {
        objectName: "LineText"
        Layout.fillWidth: true
        padding: Theme.space
        rightPadding: Theme.touch
        text: note.line.text
        onClicked: note.textTapped()

        contentItem: Label {
            text: note.line.text
            size: Theme.textLarge
            muted: note.line.empty
            wrap: true
        }

        Glyph {
            x: parent.width - (Theme.touch + width) / 2
            y: Theme.space
            name: "pencil"
        }
    }
}
