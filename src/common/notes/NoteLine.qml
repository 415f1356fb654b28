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

    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.touch

        Pressable {
            objectName: "TagText"
            width: Math.min(implicitWidth, parent.width - Theme.touch)
            leftPadding: Theme.space
            rightPadding: Theme.spaceLarge + Theme.unit
            text: note.line.tag
            onClicked: note.tagTapped()

            contentItem: Label {
                text: note.line.tag
                weight: Font.DemiBold
                color: Theme.accent
            }

            Glyph {
                x: parent.width - Theme.spaceLarge
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-down"
                size: Theme.glyphSmall
                color: Theme.accent
            }
        }
        IconButton {
            anchors.right: parent.right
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
