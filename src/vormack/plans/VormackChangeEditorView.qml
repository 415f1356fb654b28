pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Vormack

// Changes a plan: its name, and its exercises in order. A tap on a row sends it to the start or end; holding it a
// moment lets it be dragged up or down.
ScreenFrame {
    id: view

    required property VormackChangeEditor screen

    objectName: "VormackChangeEditor"
    title: "Edit Vormack"
    onBack: view.screen.BackToSelection()
    footer: [
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space

            Button {
                objectName: "AddExerciseButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                kind: Button.Secondary
                text: "Add Exercise"
                onClicked: view.screen.AddExercise()
            }
            Button {
                objectName: "SaveButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Save"
                onClicked: view.screen.SaveChanges()
            }
        }
    ]

    ScrollColumn {
        id: scroller

        anchors.fill: parent
        spacing: Theme.space
        interactive: !view.screen.holding

        Card {
            padding: 0

            ListRow {
                objectName: "NameButton"
                text: "Name"
                value: view.screen.vormackNameText || "Untitled"
                glyph: "pencil"
                chevron: true
                onClicked: view.screen.ChangeName()
            }
        }
        SectionTitle {
            text: "Exercises"
        }
        Card {
            visible: view.screen.rowCount === 0

            EmptyState {
                objectName: "NoExercisesMessage"
                Layout.fillWidth: true
                title: "No exercises yet"
                text: "Tap Add Exercise to choose the exercises of this vormack, then Save."
            }
        }
        Card {
            objectName: "GridParent"
            visible: view.screen.rowCount > 0
            padding: 0
            spacing: 0

            Item {
                id: rowArea

                Layout.fillWidth: true
                Layout.preferredWidth: Theme.contentWidth
                Layout.preferredHeight: rows.height

                // Behind the rows, so that their buttons take their own taps; it follows the pointer across rebuilds.
                MouseArea {
                    id: pointer

                    function rowAt(y) {
                        for (let index = 0; index < rowList.count; ++index) {
                            const item = rowList.itemAt(index);
                            if (item && y >= item.y && y < item.y + item.height)
                                return index;
                        }
                        return -1;
                    }

                    anchors.fill: parent
                    preventStealing: view.screen.holding
                    onPressed: mouse => view.screen.PointerPressed(rowAt(mouse.y), mapToItem(null, 0, mouse.y).y)
                    onPositionChanged: mouse => view.screen.PointerMoved(mapToItem(null, 0, mouse.y).y)
                    onReleased: view.screen.PointerReleased()
                    onCanceled: view.screen.PointerCancelled()
                }
                Column {
                    id: rows

                    width: rowArea.width

                    Repeater {
                        id: rowList

                        model: view.screen.rows

                        ExerciseRow {}
                    }
                }
            }
        }
        Label {
            Layout.fillWidth: true
            visible: view.screen.rowCount > 1
            text: "Tap an exercise to send it to the start or end, or hold it to drag it to its place."
            size: Theme.textSmall
            muted: true
            wrap: true
            horizontalAlignment: Text.AlignHCenter
        }
    }

    component ExerciseRow: Item {
        id: row

        required property VormackExerciseButton modelData
        required property int index

        objectName: "ExerciseRow" + index
        width: rows.width
        height: Theme.rowHeight + Theme.spaceSmall
        z: (modelData?.userHolding ?? false) ? 1 : 0
        Accessible.role: Accessible.ListItem
        Accessible.name: (modelData?.text ?? "")

        Rectangle {
            id: holdChild

            objectName: "HoldChild"
            width: parent.width
            height: parent.height
            y: -(row.modelData?.holdOffset ?? 0)
            radius: Theme.radius
            color: (row.modelData?.userHolding ?? false) ? Theme.exerciseSoft : Theme.clear
            border.width: (row.modelData?.userHolding ?? false) ? Theme.hairline : 0
            border.color: Theme.exercise

            Shadow {
                anchors.fill: parent
                z: -1
                visible: (row.modelData?.userHolding ?? false)
            }
            RowLayout {
                id: main

                objectName: "MainChild"
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.unit
                spacing: Theme.space

                Glyph {
                    name: "grip-vertical"
                    size: Theme.glyphSmall
                    color: (row.modelData?.userHolding ?? false) ? Theme.exercise : Theme.faint
                }
                Picture {
                    objectName: "Icon"
                    source: (row.modelData?.icon ?? "")
                    size: Theme.pictureSmall
                }
                Label {
                    objectName: "TextField"
                    Layout.fillWidth: true
                    text: (row.modelData?.text ?? "")
                    weight: Font.Medium
                    wrap: true
                    maximumLineCount: 2
                }
                // The buttons' own touch targets keep them apart, and leave the name the room for its longest word.
                RowLayout {
                    spacing: 0

                    IconButton {
                        objectName: "InfoButton" + row.index
                        text: "About " + (row.modelData?.text ?? "")
                        glyph: "info"
                        onClicked: row.modelData?.ShowDescription()
                    }
                    IconButton {
                        objectName: "GoalsButton" + row.index
                        text: "Goals of " + (row.modelData?.text ?? "")
                        glyph: "target"
                        glyphColor: Theme.exercise
                        onClicked: row.modelData?.EditGoals()
                    }
                    IconButton {
                        objectName: "RemoveButton" + row.index
                        text: "Remove " + (row.modelData?.text ?? "")
                        glyph: "x"
                        glyphColor: Theme.danger
                        onClicked: row.modelData?.Delete()
                    }
                }
            }
        }
        Divider {
            objectName: "Divider"
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.margin
            visible: (row.modelData?.divider ?? false) && !(row.modelData?.userHolding ?? false)
        }
    }
}
