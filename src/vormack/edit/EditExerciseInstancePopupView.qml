pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Vormack

// Corrects a performed exercise: minutes, intensity and distance, or the sets, their repetitions and the weight.
Dialog {
    id: view

    required property EditExerciseInstancePopup screen

    // A value between a minus and a plus button, typed into the field between them.
    component ValueRow: RowLayout {
        id: valueRow

        property string caption
        property string unit
        property string type
        property string value
        property bool integer: false
        property alias field: input

        signal edited(string text)
        signal finished

        Layout.fillWidth: true
        spacing: Theme.spaceSmall

        Label {
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            text: valueRow.caption
            elide: Text.ElideRight
        }
        IconButton {
            objectName: valueRow.type + "Minus"
            text: "Decrease " + valueRow.caption
            glyph: "minus"
            color: Theme.accentSoft
            glyphColor: Theme.accent
            radius: Theme.radiusSmall
            onClicked: view.screen.Decrease(valueRow.type)
        }
        NumberField {
            id: input
            objectName: valueRow.type + "Input"
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            integer: valueRow.integer
            horizontalAlignment: TextInput.AlignHCenter
            text: valueRow.value
            placeholderText: valueRow.value
            suffix: valueRow.unit
            Accessible.name: valueRow.caption
            onTextEdited: valueRow.edited(text)
            onEditingFinished: valueRow.finished()
        }
        IconButton {
            objectName: valueRow.type + "Plus"
            text: "Increase " + valueRow.caption
            glyph: "plus"
            color: Theme.accentSoft
            glyphColor: Theme.accent
            radius: Theme.radiusSmall
            onClicked: view.screen.Increase(valueRow.type)
        }
    }

    title: "Edit Exercise"
    onDismissed: view.screen.PopFromStack()

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.space

        Picture {
            objectName: "ExerciseIcon"
            source: view.screen.icon
            size: Theme.picture
        }
        Label {
            objectName: "ExerciseName"
            Layout.fillWidth: true
            text: view.screen.name
            size: Theme.textLarge
            weight: Font.DemiBold
            wrap: true
        }
    }

    // Cardio, or sets and repetitions: only the one that the exercise records is made.
    Repeater {
        model: view.screen.cardio ? 1 : 0

        ColumnLayout {
            objectName: "CardioFrame"
            Layout.fillWidth: true
            spacing: Theme.spaceSmall

            ValueRow {
                caption: "Minutes"
                type: "Time"
                value: view.screen.timeText
                onEdited: text => view.screen.TimeEdited(text)
            }
            ValueRow {
                caption: "Intensity"
                type: "Intensity"
                value: view.screen.intensityText
                onEdited: text => view.screen.IntensityEdited(text)
            }
            ValueRow {
                id: distanceRow
                caption: "Distance"
                unit: view.screen.distanceUnit
                type: "Distance"
                value: view.screen.distanceText
                onEdited: text => view.screen.DistanceEdited(text)
                onFinished: {
                    view.screen.DistanceEditingFinished();
                    // The same text as before may stand for a different typed one, so the field takes it again.
                    distanceRow.field.text = Qt.binding(() => view.screen.distanceText);
                }
            }
        }
    }

    Repeater {
        model: !view.screen.cardio ? 1 : 0

        ColumnLayout {
            objectName: "RepsFrame"
            Layout.fillWidth: true
            spacing: Theme.spaceSmall

            ValueRow {
                caption: "Sets"
                type: "TotalSets"
                integer: true
                value: view.screen.setsText
                onEdited: text => view.screen.SetsEdited(text)
            }
            ValueRow {
                caption: "Reps"
                type: "BaseRep"
                integer: true
                value: view.screen.repsText
                onEdited: text => view.screen.RepsEdited(text)
            }
            ValueRow {
                objectName: "WeightRow"
                visible: view.screen.weightShown
                caption: "Weight"
                unit: "lbs"
                type: "Weight"
                value: view.screen.weightText
                onEdited: text => view.screen.WeightEdited(text)
            }
            Label {
                Layout.topMargin: Theme.unit
                text: "Reps of each set"
                size: Theme.textSmall
                muted: true
            }
            Flickable {
                id: strip
                objectName: "RepButtonsScroll"
                Layout.fillWidth: true
                implicitHeight: repRow.implicitHeight
                contentWidth: repRow.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                // A change of the number of sets brings the first set back into view.
                property int resets: view.screen.scrollResets
                onResetsChanged: strip.contentX = 0

                Row {
                    id: repRow
                    objectName: "RepButtonsPanel"
                    spacing: Theme.spaceSmall

                    Repeater {
                        model: view.screen.repButtons

                        Pressable {
                            id: repButton

                            // Gone a moment before its delegate when the sets are built anew.
                            required property RepButton modelData
                            readonly property int repNumber: modelData?.repNumber ?? 0
                            readonly property int repAmount: modelData?.repAmount ?? 0

                            objectName: "RepButton" + repNumber
                            width: Theme.touch + Theme.space
                            height: Theme.touch + Theme.spaceLarge
                            color: Theme.exerciseSoft
                            radius: Theme.radiusSmall
                            text: "Set " + (repNumber + 1) + ": " + repAmount + " reps. Tap to change"
                            onClicked: modelData?.ActiveNumericPopup()

                            contentItem: Column {
                                Label {
                                    width: repButton.width
                                    text: repButton.repAmount
                                    size: Theme.textLarge
                                    weight: Font.Bold
                                    horizontalAlignment: Text.AlignHCenter
                                }
                                Label {
                                    width: repButton.width
                                    text: "Set " + (repButton.repNumber + 1)
                                    size: Theme.textSmall
                                    muted: true
                                    horizontalAlignment: Text.AlignHCenter
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    footer: [
        Button {
            objectName: "SaveButton"
            Layout.fillWidth: true
            text: "Save"
            onClicked: view.screen.Save()
        }
    ]
}
