pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Vormack

// The wizard of a new exercise: one step a page, the dots of the steps, and Back and Next below.
ScreenFrame {
    id: view

    required property CustomExerciseWizard screen
    readonly property string page: screen.page

    objectName: "CustomExerciseWizard"
    title: "New Exercise"
    backVisible: false
    enabled: !screen.saving
    maximumWidth: Theme.dialogWidth

    footer: [
        Row {
            objectName: "PageIndicator"
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.spaceSmall

            Repeater {
                model: view.screen.pages.length

                Rectangle {
                    required property int index

                    width: Theme.spaceSmall
                    height: width
                    radius: width / 2
                    color: index <= view.screen.currentPage ? Theme.exercise : Theme.faint
                }
            }
        },
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceSmall

            Button {
                objectName: "BackButton"
                Layout.fillWidth: true
                kind: Button.Secondary
                text: view.screen.backText
                onClicked: view.screen.Back()
            }
            Button {
                objectName: "NextButton"
                Layout.fillWidth: true
                text: view.screen.nextText
                onClicked: view.screen.Next()
            }
        }
    ]

    component Heading: Label {
        Layout.fillWidth: true
        size: Theme.textTitle
        weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        wrap: true
        Accessible.role: Accessible.Heading
    }
    component Advice: Label {
        Layout.fillWidth: true
        muted: true
        horizontalAlignment: Text.AlignHCenter
        wrap: true
    }
    component SummaryRow: ListRow {
        required property string kind

        objectName: "Summary" + kind
        chevron: true
        onClicked: view.screen.ChangeExerciseValue(kind)
    }

    // Only the page that shows is made.
    ScrollColumn {
        anchors.fill: parent
        maximumWidth: Theme.dialogWidth
        spacing: Theme.space

        // The icon.
        Repeater {
            model: view.page === "SelectIconPage" ? 1 : 0

            ColumnLayout {
                objectName: "SelectIconPage"
                Layout.fillWidth: true
                spacing: Theme.space

                Heading {
                    text: "Pick an icon"
                }
                Advice {
                    text: "It marks your exercise in your plans and sessions."
                }
                Pressable {
                    objectName: "IconButton"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: Theme.pictureHero + Theme.spaceLarge
                    implicitHeight: implicitWidth
                    radius: Theme.radius
                    color: Theme.card
                    text: "Change icon"
                    onClicked: view.screen.SetupExerciseIcon()

                    Picture {
                        objectName: "IconImage"
                        anchors.centerIn: parent
                        source: view.screen.icon
                        size: Theme.pictureHero
                    }
                }
                Button {
                    Layout.alignment: Qt.AlignHCenter
                    kind: Button.Plain
                    text: "Change Icon"
                    glyph: "image"
                    onClicked: view.screen.SetupExerciseIcon()
                }
            }
        }
        // The kind.
        Repeater {
            model: view.page === "SelectExerciseTypePage" ? 1 : 0

            ColumnLayout {
                objectName: "SelectExerciseTypePage"
                Layout.fillWidth: true
                spacing: Theme.space

                Heading {
                    text: "What kind of exercise?"
                }
                TypeChoice {
                    objectName: "BodyWeightButton"
                    text: "Body Weight"
                    subtitle: "Sets and reps, lifting your own body."
                    glyph: "person-standing"
                    selected: view.screen.typeSelected === CustomExerciseWizard.BodyWeight
                    onClicked: view.screen.SetExerciseType(CustomExerciseWizard.BodyWeight)
                }
                TypeChoice {
                    objectName: "StrengthButton"
                    text: "Strength"
                    subtitle: "Sets and reps with a weight to lift."
                    glyph: "dumbbell"
                    selected: view.screen.typeSelected === CustomExerciseWizard.Strength
                    onClicked: view.screen.SetExerciseType(CustomExerciseWizard.Strength)
                }
                TypeChoice {
                    objectName: "CardioButton"
                    text: "Cardio"
                    subtitle: "Trained for a distance and a time, at an intensity."
                    glyph: "heart-pulse"
                    selected: view.screen.typeSelected === CustomExerciseWizard.Cardio
                    onClicked: view.screen.SetExerciseType(CustomExerciseWizard.Cardio)
                }
            }
        }
        // The name.
        Repeater {
            model: view.page === "ChangeNamePage" ? 1 : 0

            ColumnLayout {
                objectName: "ChangeNamePage"
                Layout.fillWidth: true
                spacing: Theme.space

                Heading {
                    text: "Name your exercise"
                }
                Advice {
                    text: "It is listed under this name in the exercise picker."
                }
                TextField {
                    objectName: "NameInput"
                    text: view.screen.exerciseName
                    placeholderText: "Exercise name"
                    onTextEdited: view.screen.SetExerciseName(text)
                    onEditingFinished: view.screen.SetExerciseName(text)
                }
            }
        }
        // The goals.
        Repeater {
            model: view.page === "EditDistancePage" ? 1 : 0

            ColumnLayout {
                objectName: "EditDistancePage"
                Layout.fillWidth: true
                spacing: Theme.space

                Heading {
                    text: "Distance goal"
                }
                Advice {
                    text: "How far you mean to go each time. Tap the number to type it."
                }
                GoalStepper {
                    objectName: "Distance"
                    control: view.screen.distance
                    title: "Distance"
                    unit: view.screen.distanceUnit
                }
            }
        }
        Repeater {
            model: view.page === "EditTimePage" ? 1 : 0

            ColumnLayout {
                objectName: "EditTimePage"
                Layout.fillWidth: true
                spacing: Theme.space

                Heading {
                    text: "Time goal"
                }
                Advice {
                    text: "How many minutes you mean to keep going."
                }
                GoalStepper {
                    objectName: "Time"
                    control: view.screen.time
                    title: "Minutes"
                }
            }
        }
        Repeater {
            model: view.page === "EditIntensityPage" ? 1 : 0

            ColumnLayout {
                objectName: "EditIntensityPage"
                Layout.fillWidth: true
                spacing: Theme.space

                Heading {
                    text: "Intensity goal"
                }
                Advice {
                    text: "How hard you mean to work, from an easy 1 to an all-out 10."
                }
                GoalStepper {
                    objectName: "Intensity"
                    control: view.screen.intensity
                    title: "Intensity"
                }
            }
        }
        Repeater {
            model: view.page === "EditRepsPage" ? 1 : 0

            ColumnLayout {
                objectName: "EditRepsPage"
                Layout.fillWidth: true
                spacing: Theme.spaceLarge

                Heading {
                    text: "Sets and reps"
                }
                Advice {
                    text: "How many sets you aim for, and how many reps in each."
                }
                GoalStepper {
                    objectName: "Sets"
                    control: view.screen.sets
                    title: "Sets"
                }
                GoalStepper {
                    objectName: "Reps"
                    control: view.screen.reps
                    title: "Reps"
                }
            }
        }
        Repeater {
            model: view.page === "EditWeightPage" ? 1 : 0

            ColumnLayout {
                objectName: "EditWeightPage"
                Layout.fillWidth: true
                spacing: Theme.space

                Heading {
                    text: "Weight goal"
                }
                Advice {
                    text: "The weight you mean to lift in each rep. Tap the number to type it."
                }
                GoalStepper {
                    objectName: "Weight"
                    control: view.screen.weight
                    title: "Weight"
                    unit: view.screen.weightUnit
                }
            }
        }
        // The summaries.
        Repeater {
            model: (view.page === "CardioSummary" || view.page === "StrengthWeightSummary") ? 1 : 0

            ColumnLayout {
                objectName: "Summary"
                Layout.fillWidth: true
                spacing: Theme.space

                Picture {
                    Layout.alignment: Qt.AlignHCenter
                    source: view.screen.icon
                    size: Theme.pictureLarge
                }
                Heading {
                    objectName: "SummaryName"
                    text: view.screen.exerciseName
                }
                Advice {
                    text: "Tap a goal to change it, then save your exercise."
                }
                Card {
                    padding: 0
                    spacing: 0

                    SummaryRow {
                        kind: "Distance"
                        visible: view.page === "CardioSummary"
                        text: "Distance " + view.screen.distanceUnit
                        value: view.screen.distanceText
                    }
                    SummaryRow {
                        kind: "Time"
                        visible: view.page === "CardioSummary"
                        divider: true
                        text: "Minutes"
                        value: view.screen.minutesText
                    }
                    SummaryRow {
                        kind: "Intensity"
                        visible: view.page === "CardioSummary"
                        divider: true
                        text: "Intensity"
                        value: view.screen.intensityText
                    }
                    SummaryRow {
                        kind: "Sets"
                        visible: view.page === "StrengthWeightSummary"
                        text: "Sets"
                        value: view.screen.setsText
                    }
                    SummaryRow {
                        kind: "Reps"
                        visible: view.page === "StrengthWeightSummary"
                        divider: true
                        text: "Reps"
                        value: view.screen.repsText
                    }
                    SummaryRow {
                        kind: "Weight"
                        visible: view.page === "StrengthWeightSummary" && view.screen.liftsWeight
                        divider: true
                        text: "Weight " + view.screen.weightUnit
                        value: view.screen.weightText
                    }
                }
            }
        }
    }
}
