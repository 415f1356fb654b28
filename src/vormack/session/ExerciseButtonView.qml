pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Vormack

// One exercise of the session: its goal and calories, and its sets or its three cardio values.
Card {
    id: card

    required property ExerciseButton modelData
    readonly property ExerciseButton row: modelData
    readonly property color goalColor: row.complete && !row.skipped ? (row.goalsAllMet ? Theme.exercise : Theme.accent) : Theme.muted

    objectName: "ExerciseRow_" + row.name
    Accessible.name: row.name

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.space
        opacity: card.row.skipped ? Theme.disabledOpacity : 1
        enabled: !card.row.skipped

        Picture {
            source: card.row.icon
            size: Theme.pictureSmall
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.unit

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceSmall

                Label {
                    objectName: "ExerciseName"
                    Layout.fillWidth: true
                    text: card.row.name
                    size: Theme.textLarge
                    weight: Font.DemiBold
                    wrap: true
                }
                Glyph {
                    objectName: "CompletedIcon"
                    visible: card.row.complete && !card.row.skipped
                    name: "circle-check"
                    color: card.goalColor
                }
            }
            Label {
                objectName: "GoalText"
                Layout.fillWidth: true
                text: card.row.goalText.replace("\n", " ")
                size: Theme.textSmall
                color: card.goalColor
                wrap: true
            }
        }
        IconButton {
            objectName: "GoalsButton"
            text: "Goals of " + card.row.name
            glyph: "target"
            glyphColor: Theme.exercise
            onClicked: card.row.RecordGoals()
        }
        Pressable {
            objectName: "CaloriesButton"
            text: "Calories burned: " + card.row.caloriesText + ". Tap to change"
            implicitWidth: Theme.touch + Theme.margin
            implicitHeight: Theme.touch
            onClicked: card.row.EditCalories()

            contentItem: ColumnLayout {
                spacing: 0

                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: card.row.caloriesText
                    weight: Font.DemiBold
                    color: card.goalColor
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: "kcal"
                    size: Theme.textSmall
                    color: card.goalColor
                }
            }
        }
    }

    // The sets of a strength or body-weight exercise, in a strip that keeps the next set in view; made only for those.
    Repeater {
        model: !card.row.cardio ? 1 : 0

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space
            opacity: card.row.skipped ? Theme.disabledOpacity : 1
            enabled: !card.row.skipped

            ListView {
                id: strip

                objectName: "SetStrip"
                Layout.fillWidth: true
                implicitHeight: Theme.touch + Theme.margin * 2
                orientation: ListView.Horizontal
                spacing: Theme.spaceSmall
                clip: true
                model: card.row.setRecorders
                currentIndex: card.row.focusedSet
                highlightFollowsCurrentItem: true
                highlightMoveDuration: Theme.slow
                preferredHighlightBegin: 0
                preferredHighlightEnd: width
                highlightRangeMode: ListView.ApplyRange

                delegate: Pressable {
                    id: tile

                    required property SetRecorder modelData
                    // A tile may outlive its set for a frame while the strip is rebuilt.
                    readonly property string setText: modelData ? modelData.setText : ""
                    readonly property string repsText: modelData ? modelData.repsText : ""
                    readonly property bool recorded: modelData ? modelData.recorded : false
                    readonly property bool reached: recorded && (modelData ? modelData.goalMet : false)

                    objectName: "SetTile_" + setText
                    text: setText + ": " + repsText.replace("\n", " ")
                    width: Theme.touch + Theme.margin + Theme.spaceSmall
                    height: strip.height
                    radius: Theme.radiusSmall
                    enabled: modelData ? modelData.tappable : false
                    color: reached ? Theme.exercise : Theme.exerciseSoft
                    onClicked: if (modelData) modelData.Tap()

                    Behavior on color {
                        ColorAnimation {
                            duration: Theme.slow
                        }
                    }

                    contentItem: ColumnLayout {
                        spacing: 0
                        opacity: tile.recorded ? 1 : 0.6

                        Label {
                            Layout.alignment: Qt.AlignHCenter
                            text: tile.setText
                            size: Theme.textSmall
                            color: tile.reached ? Theme.textOnExercise : Theme.text
                        }
                        Label {
                            Layout.alignment: Qt.AlignHCenter
                            text: tile.repsText.split("\n")[0]
                            size: Theme.textLarge
                            weight: Font.Bold
                            color: tile.reached ? Theme.textOnExercise : Theme.text
                        }
                        Label {
                            Layout.alignment: Qt.AlignHCenter
                            text: "Reps"
                            size: Theme.textSmallest
                            color: tile.reached ? Theme.textOnExercise : Theme.muted
                        }
                    }
                }
            }
            Label {
                objectName: "SetsSummary"
                text: card.row.setsSummary
                size: Theme.textSmall
                weight: Font.DemiBold
                color: card.row.allSetsReached ? Theme.exercise : Theme.muted
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    // The three values of a cardio exercise, made only for one; the first tap on an unfinished one fills all three
    // goals.
    Repeater {
        model: card.row.cardio ? 1 : 0

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceSmall
            opacity: card.row.skipped ? Theme.disabledOpacity : 1
            enabled: !card.row.skipped

            CardioValue {
                objectName: "MinutesValue"
                caption: card.row.minutesText
                met: card.row.minutesMet
                kind: "Time"
            }
            CardioValue {
                objectName: "DistanceValue"
                caption: card.row.distanceText
                met: card.row.distanceMet
                kind: "Distance"
            }
            CardioValue {
                objectName: "IntensityValue"
                caption: card.row.intensityText
                met: card.row.intensityMet
                kind: "Intensity"
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceSmall

        IconButton {
            objectName: "SkipButton"
            text: card.row.skipped ? "Restore this exercise" : "Skip this exercise"
            glyph: card.row.skipped ? "rotate-ccw" : "skip-forward"
            enabled: card.row.skipEnabled
            opacity: enabled ? 1 : Theme.disabledOpacity
            onClicked: card.row.ToggleSkip()
        }
        IconButton {
            objectName: "DescriptionButton"
            text: "About " + card.row.name
            glyph: "info"
            onClicked: card.row.ShowDescription()
        }
        Item {
            Layout.fillWidth: true
        }
        IconButton {
            objectName: "AddToPlanButton"
            visible: card.row.addToPlanShown
            text: "Add this exercise to the plan"
            glyph: "list-plus"
            onClicked: card.row.AddToVormack()
        }
        IconButton {
            objectName: "AddSetButton"
            visible: !card.row.cardio && !card.row.skipped
            text: "Add a set"
            glyph: "plus"
            onClicked: card.row.AddSetToExercise()
        }
        IconButton {
            objectName: "FillButton"
            visible: !card.row.skipped
            text: card.row.complete ? "Reset this exercise" : "Complete this exercise"
            glyph: card.row.complete ? "rotate-ccw" : "check-check"
            glyphColor: Theme.exercise
            color: Theme.exerciseSoft
            onClicked: card.row.cardio ? card.row.TappedCardioComplete() : card.row.TappedSetsRepsComplete()
        }
    }

    component CardioValue: Pressable {
        id: value

        required property string caption
        required property bool met
        required property string kind

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: Theme.touch + Theme.spaceSmall
        text: caption
        color: met ? Theme.exercise : Theme.exerciseSoft
        onClicked: card.row.TappedCardioInput(kind)

        contentItem: Label {
            text: value.caption
            size: Theme.textSmall
            weight: Font.DemiBold
            color: value.met ? Theme.textOnExercise : Theme.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrap: true
        }
    }
}
