pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Vormack

// The goals of a plan entry and how they grow, and for a barbell the plates that make its weight.
ScreenFrame {
    id: view

    required property ExerciseGoalWindow screen

    // A goal's name and unit beside its stepper.
    component GoalRow: RowLayout {
        id: goalRow

        property string caption
        property string unit
        property string kind
        property InlineNumericUpDown control

        signal valueTapped

        Layout.fillWidth: true
        spacing: Theme.space

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: goalRow.caption
                weight: Font.Medium
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                visible: goalRow.unit !== ""
                text: goalRow.unit
                size: Theme.textSmall
                muted: true
            }
        }
        Stepper {
            objectName: "Main" + goalRow.kind
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            name: goalRow.caption
            text: goalRow.control.text
            typing: goalRow.control.typing
            onUp: goalRow.control.Up()
            onDown: goalRow.control.Down()
            onReleased: goalRow.control.Release()
            onTapped: goalRow.valueTapped()
            onTyped: text => goalRow.control.KeyboardTextChanged(text)
            onTypingEnded: goalRow.control.CloseKeyboard()
        }
    }

    title: view.screen.title
    onBack: view.screen.calculatorOpen ? view.screen.CancelCalc() : view.screen.PopFromStack()

    footer: [
        Button {
            objectName: "SaveButton"
            Layout.fillWidth: true
            visible: !view.screen.calculatorOpen
            text: "Save Goals"
            onClicked: view.screen.SaveChanges()
        },
        Button {
            objectName: "UseWeightButton"
            Layout.fillWidth: true
            visible: view.screen.calculatorOpen
            text: "Use " + view.screen.calculatorWeightText + " " + view.screen.weightLabel
            onClicked: view.screen.CloseCalcWindow()
        },
        // Beside the way out of the calculator, where a short window cannot scroll it away.
        Button {
            objectName: "CancelCalcButton"
            Layout.fillWidth: true
            visible: view.screen.calculatorOpen
            kind: Button.Plain
            text: "Cancel"
            onClicked: view.screen.CancelCalc()
        }
    ]

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.space
        maximumWidth: Theme.contentWidth

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space

            Picture {
                objectName: "ExerciseIcon"
                source: view.screen.icon
                size: Theme.picture
            }
            Label {
                objectName: "TitleText"
                Layout.fillWidth: true
                text: view.screen.cardio ? "Your goal for each vormack" : "Your goal for each vormack, set by set"
                muted: true
                wrap: true
            }
        }

        // The goals.
        Card {
            objectName: "EditGoalPanel"
            visible: !view.screen.calculatorOpen

            ColumnLayout {
                objectName: "CardioPanel"
                Layout.fillWidth: true
                visible: view.screen.cardio
                spacing: Theme.space

                GoalRow {
                    caption: "Minutes"
                    kind: "Time"
                    control: view.screen.cardioMinutes
                    onValueTapped: view.screen.PushNumericPopup("Time")
                }
                GoalRow {
                    caption: "Distance"
                    unit: view.screen.distanceLabel
                    kind: "Distance"
                    control: view.screen.cardioDistance
                    onValueTapped: view.screen.PushNumericPopup("Distance")
                }
                GoalRow {
                    caption: "Intensity"
                    kind: "Intensity"
                    control: view.screen.cardioIntensity
                    onValueTapped: view.screen.PushNumericPopup("Intensity")
                }
            }
            ColumnLayout {
                objectName: "SetsRepsPanel"
                Layout.fillWidth: true
                visible: !view.screen.cardio
                spacing: Theme.space

                GoalRow {
                    caption: "Sets"
                    kind: "Sets"
                    control: view.screen.mainSets
                    onValueTapped: view.screen.PushNumericPopup("Sets")
                }
                GoalRow {
                    caption: "Reps"
                    unit: "each set"
                    kind: "Reps"
                    control: view.screen.mainReps
                    onValueTapped: view.screen.PushNumericPopup("Reps")
                }
                GoalRow {
                    visible: !view.screen.bodyWeight
                    caption: "Weight"
                    unit: view.screen.weightLabel
                    kind: "Weight"
                    control: view.screen.mainWeight
                    onValueTapped: view.screen.MainWeightInlineValueTapped()
                }
                Button {
                    objectName: "WeightCalculatorButton"
                    Layout.fillWidth: true
                    visible: view.screen.usesCalculator && !view.screen.bodyWeight
                    kind: Button.Secondary
                    glyph: "calculator"
                    text: "Plate Calculator"
                    onClicked: view.screen.OpenCalcWindow()
                }
            }
        }

        // The progression.
        Card {
            objectName: "MainIncrementElements"
            visible: !view.screen.calculatorOpen
            spacing: Theme.spaceSmall

            Pressable {
                objectName: "IncrementToggle"
                Layout.fillWidth: true
                implicitHeight: Theme.touch
                text: view.screen.incrementShown ? "Hide progression" : "Show progression"
                onClicked: view.screen.ToggleIncrement()

                contentItem: RowLayout {
                    spacing: Theme.space

                    Glyph {
                        name: "trending-up"
                        color: Theme.exercise
                    }
                    Label {
                        Layout.fillWidth: true
                        text: "Progression"
                        weight: Font.Medium
                    }
                    Label {
                        text: view.screen.incrementUnitText
                        muted: true
                    }
                    Glyph {
                        objectName: view.screen.incrementShown ? "IncrementMinus" : "IncrementPlus"
                        name: view.screen.incrementShown ? "chevron-up" : "chevron-down"
                    }
                }
            }
            ColumnLayout {
                objectName: "IncrementPanel"
                Layout.fillWidth: true
                visible: view.screen.incrementShown
                spacing: Theme.spaceSmall

                Label {
                    objectName: "IncrementName"
                    Layout.fillWidth: true
                    text: view.screen.incrementName
                    muted: true
                    wrap: true
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceSmall

                    Button {
                        objectName: "IncrementUnitLabel"
                        Layout.fillWidth: true
                        kind: Button.Secondary
                        glyph: "pencil"
                        text: view.screen.incrementUnitText
                        onClicked: view.screen.PushIncrementAmountPopup()
                    }
                    Button {
                        objectName: "IncrementTypeButton"
                        kind: Button.Plain
                        glyph: "repeat"
                        text: "Change goal"
                        onClicked: view.screen.ChangeIncrementType()
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: "After a vormack in which you meet every goal, this goal grows by that much."
                    size: Theme.textSmall
                    muted: true
                    wrap: true
                }
            }
        }

        // The plate calculator, made only while it is open.
        Repeater {
            model: view.screen.calculatorOpen ? 1 : 0

            Card {
                objectName: view.screen.metric ? "WeightCalcWindowMetric" : "WeightCalcWindow"
                spacing: Theme.space

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceSmall

                    Label {
                        objectName: view.screen.metric ? "CalculatorWeightTextMetric" : "CalculatorWeightText"
                        text: view.screen.calculatorWeightText
                        size: Theme.textHero
                        weight: Font.Bold
                    }
                    Label {
                        Layout.fillWidth: true
                        text: view.screen.weightLabel
                        muted: true
                    }
                    // Its place stays in the row: shown in the same change as the calculator, the button itself would be
                    // left where the row found it hidden, over the weight.
                    Item {
                        implicitWidth: undo.implicitWidth
                        implicitHeight: undo.implicitHeight

                        IconButton {
                            id: undo
                            objectName: "CalculatorUndoButton"
                            anchors.fill: parent
                            visible: view.screen.undoShown
                            text: "Undo"
                            glyph: "undo-2"
                            onClicked: view.screen.UndoWeight()
                        }
                    }
                    IconButton {
                        objectName: "TypeWeightButton"
                        text: "Type the weight"
                        glyph: "keyboard"
                        onClicked: view.screen.TappedBarbellWeightNumber()
                    }
                }

                // The bar with the plates of each side, mirrored.
                Item {
                    objectName: view.screen.metric ? "MetricWeightIcons" : "WeightIcons"
                    Layout.fillWidth: true
                    implicitHeight: 2 * Theme.picture

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: Theme.barThickness
                        radius: height / 2
                        color: Theme.faint
                    }
                    Row {
                        anchors.right: parent.horizontalCenter
                        anchors.rightMargin: 0
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: -Theme.picture - Theme.space
                        layoutDirection: Qt.RightToLeft

                        Repeater {
                            model: view.screen.plateSlots

                            Picture {
                                required property string modelData
                                required property int index
                                objectName: "PlateSlot" + index
                                visible: modelData !== ""
                                name: modelData
                                size: 2 * Theme.picture
                            }
                        }
                    }
                    Row {
                        anchors.left: parent.horizontalCenter
                        anchors.leftMargin: 0
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: -Theme.picture - Theme.space

                        Repeater {
                            model: view.screen.plateSlots

                            Picture {
                                required property string modelData
                                required property int index
                                objectName: "PlateSlot" + (5 - index)
                                visible: modelData !== ""
                                name: modelData
                                size: 2 * Theme.picture
                            }
                        }
                    }
                }
                Button {
                    objectName: view.screen.metric ? "CalculatorBarbellWeightTextMetric" : "CalculatorBarbellWeightText"
                    Layout.fillWidth: true
                    kind: Button.Secondary
                    glyph: "repeat"
                    text: view.screen.barbellText.replace("\r\n", ": ")
                    onClicked: view.screen.SwapBarbells()
                }
                Label {
                    text: "Add a pair of plates (weight of one plate)"
                    size: Theme.textSmall
                    muted: true
                }
                GridLayout {
                    objectName: "WeightCalculatorButtons"
                    Layout.fillWidth: true
                    columns: 5
                    columnSpacing: Theme.spaceSmall
                    rowSpacing: Theme.spaceSmall

                    Repeater {
                        model: view.screen.plateButtons

                        Pressable {
                            id: plateButton

                            required property var modelData

                            objectName: "AddPair" + modelData.pair
                            // The label's width follows the button's, so the button's own width must not lead the layout.
                            Layout.preferredWidth: Theme.touch
                            Layout.fillWidth: true
                            implicitHeight: Theme.picture + Theme.spaceLarge
                            color: Theme.exerciseSoft
                            radius: Theme.radiusSmall
                            text: "Add a pair of " + modelData.plate + " " + view.screen.weightLabel + " plates"
                            onClicked: view.screen.AddWeight(modelData.pair)

                            contentItem: Column {
                                Picture {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    name: plateButton.modelData.picture
                                    size: Theme.picture
                                }
                                Label {
                                    width: plateButton.width
                                    text: plateButton.modelData.plate
                                    weight: Font.DemiBold
                                    horizontalAlignment: Text.AlignHCenter
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
