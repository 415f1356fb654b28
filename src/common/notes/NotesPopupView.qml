pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Common

ScreenFrame {
    id: view

    required property NotesPopup screen
    readonly property var lines: screen.lines

    title: screen.title
    onBack: screen.PopFromStack()

    ScrollColumn {
        id: scroll
        objectName: "NotesScroll"

        property bool followsEnd: false

        anchors.fill: parent
        onContentHeightChanged: {
            if (followsEnd)
                contentY = Math.max(0, contentHeight - height);
        }
        onMovementStarted: followsEnd = false

        Label {
            Layout.fillWidth: true
            text: "Tap a note to write it. Tap its tag to make it a blood sugar reading, a measurement or a mood."
            muted: true
            wrap: true
        }
        Repeater {
            // By count, so that a change to one note keeps the others' items and the scroll position.
            model: view.lines.length

            NoteLine {
                required property int index

                line: view.lines[index] ?? {
                    text: "",
                    tag: "",
                    empty: true
                }
                onTextTapped: view.screen.SetNote(index)
                onTagTapped: view.screen.SetTag(index)
                onDeleteTapped: view.screen.PromptDeletion(index)
            }
        }
    }
    Connections {
        target: view.screen

        function onNoteAdded() {
            scroll.followsEnd = true;
        }
    }

    footer: Button {
        objectName: "AddNoteButton"
        Layout.fillWidth: true
        text: "Add Note"
        glyph: "plus"
        onClicked: view.screen.WriteNewNote()
    }
}
