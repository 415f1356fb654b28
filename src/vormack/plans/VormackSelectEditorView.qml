pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Vormack

// The exercise home: the plans by name, each started with a tap, and the button that makes a new one.
ScreenFrame {
    id: view

    required property VormackSelectEditor screen

    objectName: "VormackSelectEditor"
    // Opened from another edition, the bar holds the ways back instead of the title.
    title: view.screen.editionSwitches ? "" : "My Vormacks"
    backVisible: false
    actions: [
        IconButton {
            objectName: "SwitchToDietsButton"
            visible: view.screen.editionSwitches
            text: "Back to food logging"
            glyph: "utensils"
            glyphColor: Theme.exercise
            onClicked: view.screen.SwitchToDiets()
        },
        IconButton {
            objectName: "SwitchToIldrunButton"
            visible: view.screen.editionSwitches
            text: "Go to fasting"
            glyph: "timer"
            glyphColor: Theme.exercise
            onClicked: view.screen.SwitchToIldrun()
        }
    ]
    footer: [
        Button {
            objectName: "AddVormackButton"
            Layout.fillWidth: true
            text: "New Vormack"
            glyph: "plus"
            onClicked: view.screen.AddVormack()
        },
        Button {
            objectName: "AddRoutineButton"
            Layout.fillWidth: true
            kind: Button.Secondary
            text: "Add a Routine"
            glyph: "list-checks"
            onClicked: view.screen.AddRoutine()
        }
    ]

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.space

        Label {
            objectName: "VormackSelectTitle"
            Layout.fillWidth: true
            visible: view.screen.editionSwitches
            text: "My Vormacks"
            size: Theme.textTitle
            weight: Font.Bold
            Accessible.role: Accessible.Heading
        }
        Card {
            objectName: "NoVormackMessage"
            visible: view.screen.noVormackMessage

            EmptyState {
                Layout.fillWidth: true
                title: "No Vormacks yet"
                text: "A vormack is a plan of exercises that you do together. Tap New Vormack, give it a name and pick its exercises, or Add a Routine to start from a ready-made programme; then tap it here to start exercising."
            }
        }
        Card {
            objectName: "Grid"
            visible: !view.screen.noVormackMessage
            padding: 0
            spacing: 0

            Repeater {
                model: view.screen.rows

                ColumnLayout {
                    id: entry

                    required property VormackSelectionButton modelData
                    required property int index

                    Layout.fillWidth: true
                    spacing: 0

                    Divider {
                        Layout.fillWidth: true
                        Layout.leftMargin: Theme.margin
                        visible: entry.index > 0
                    }
                    VormackSelectionRow {
                        modelData: entry.modelData
                        index: entry.index
                    }
                }
            }
        }
        Label {
            Layout.fillWidth: true
            visible: !view.screen.noVormackMessage
            text: "Tap a vormack to start exercising with it."
            size: Theme.textSmall
            muted: true
            wrap: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
