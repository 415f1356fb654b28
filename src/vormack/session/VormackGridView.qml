pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Vormack

// The running session: its progress, one card an exercise, and the way to add exercises and to end.
ScreenFrame {
    id: view

    required property VormackGrid screen
    readonly property bool wide: width >= 2 * Theme.contentWidth + Theme.space + 2 * Theme.margin

    maximumWidth: wide ? 2 * Theme.contentWidth + Theme.space : Theme.contentWidth
    title: screen.planName.length > 0 ? screen.planName : "Vormack"
    backVisible: false
    actions: [
        IconButton {
            objectName: "IldrunSwitch"
            visible: view.screen.switchesShown
            text: "Switch to fasting"
            glyph: "timer"
            onClicked: view.screen.SwitchToIldrun()
        },
        IconButton {
            objectName: "DietSwitch"
            visible: view.screen.switchesShown
            text: "Switch to the food diary"
            glyph: "utensils"
            onClicked: view.screen.SwitchToDiets()
        }
    ]

    ScrollColumn {
        anchors.fill: parent
        topPadding: Theme.margin
        maximumWidth: view.maximumWidth

        Card {
            objectName: "ProgressCard"

            Label {
                objectName: "ProgressText"
                Layout.fillWidth: true
                text: view.screen.progressText
                size: Theme.textLarge
                weight: Font.DemiBold
            }
            ProgressBar {
                objectName: "ProgressSlider"
                value: view.screen.progress
                fill: Theme.exercise
            }
        }
        Card {
            objectName: "CompletionPanel"
            visible: view.screen.completionShown

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space

                Glyph {
                    name: "trophy"
                    color: Theme.exercise
                    size: Theme.glyphMedium
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.unit

                    Label {
                        Layout.fillWidth: true
                        text: "Every exercise is done!"
                        size: Theme.textLarge
                        weight: Font.DemiBold
                        wrap: true
                    }
                    Label {
                        objectName: "CompletionPlanName"
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: view.screen.planName
                        muted: true
                        wrap: true
                    }
                }
                IconButton {
                    objectName: "CloseCompletion"
                    text: "Close"
                    glyph: "x"
                    onClicked: view.screen.HideCompletionPanel()
                }
            }
        }
        Label {
            objectName: "SettingUpText"
            Layout.fillWidth: true
            visible: view.screen.settingUp
            text: "Setting up your vormack..."
            muted: true
            horizontalAlignment: Text.AlignHCenter
        }
        // Two columns of exercises on a tablet.
        GridLayout {
            Layout.fillWidth: true
            visible: view.screen.rows.length > 0
            columns: view.wide ? 2 : 1
            columnSpacing: Theme.space
            rowSpacing: Theme.space

            Repeater {
                model: view.screen.rows

                delegate: ExerciseButtonView {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                }
            }
        }
        EmptyState {
            objectName: "NoExercises"
            Layout.fillWidth: true
            visible: view.screen.endPanelShown && view.screen.rows.length === 0
            title: "No exercises in this vormack yet"
            text: "Add an exercise to start recording."
        }
        Card {
            objectName: "AddEndPanel"
            visible: view.screen.endPanelShown

            GridLayout {
                Layout.fillWidth: true
                columns: width > Theme.dialogWidth ? 2 : 1
                columnSpacing: Theme.space
                rowSpacing: Theme.space

                Button {
                    objectName: "AddExerciseButton"
                    Layout.fillWidth: true
                    kind: Button.Secondary
                    text: "Add Exercise"
                    glyph: "plus"
                    onClicked: view.screen.AddExercise()
                }
                Button {
                    objectName: "SavePlanButton"
                    Layout.fillWidth: true
                    kind: Button.Secondary
                    text: "Save to Plan"
                    glyph: "list-plus"
                    onClicked: view.screen.SaveVormackBlueprint()
                }
            }
        }
    }
    footer: Button {
        objectName: "EndVormackButton"
        Layout.fillWidth: true
        text: "End Vormack"
        glyph: "flag"
        color: enabled ? Theme.exercise : Theme.line
        textColor: enabled ? Theme.textOnExercise : Theme.muted
        enabled: view.screen.endPanelShown
        onClicked: view.screen.EndVormack()
    }
}
