pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Vormack

ScreenFrame {
    id: view

    required property ExerciseLogsWindow screen
    readonly property bool wide: width >= 2 * Theme.contentWidth + Theme.space + 2 * Theme.margin
    // Performed rows take the first four in turn; a skipped row the last.
    readonly property var rowColors: [Theme.exercise, Theme.carbs, Theme.protein, Theme.fat, Theme.faint]

    // A figure of the shown session that a tap changes.
    component Figure: Pressable {
        id: figure

        property string caption
        property string value
        property string glyph

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: Math.max(Theme.touch, figureColumn.implicitHeight + 2 * Theme.space)
        color: Theme.card
        radius: Theme.radius
        Accessible.name: caption + ": " + value

        contentItem: Item { // qmllint disable deferred-property-id
            ColumnLayout {
                id: figureColumn
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: Theme.space
                anchors.rightMargin: Theme.space
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.unit

                RowLayout {
                    spacing: Theme.unit
                    Glyph {
                        name: figure.glyph
                        size: Theme.textBody
                        color: Theme.exercise
                    }
                    Label {
                        Layout.fillWidth: true
                        text: figure.caption
                        size: Theme.textSmall
                        muted: true
                        elide: Text.ElideRight
                    }
                    Glyph {
                        name: "pencil"
                        size: Theme.textSmall
                        visible: figure.enabled
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: figure.value
                    size: Theme.textLarge
                    weight: Font.Bold
                    elide: Text.ElideRight
                }
            }
        }
    }

    title: "History"
    backVisible: false

    actions: [
        IconButton {
            objectName: "SwitchToIldrunButton"
            visible: !view.screen.ownEdition
            text: "Go to Ildrun"
            glyph: "timer"
            onClicked: view.screen.SwitchToIldrun()
        },
        IconButton {
            objectName: "SwitchToDietsButton"
            visible: !view.screen.ownEdition
            text: "Back to Diets"
            glyph: "utensils"
            onClicked: view.screen.SwitchToDiets()
        },
        IconButton {
            objectName: "DeleteLogButton"
            visible: view.screen.hasLog
            text: "Delete Vormack"
            glyph: "trash-2"
            onClicked: view.screen.ConfirmDeleteExerciseLog()
        }
    ]

    // Made only while it shows, as is the note for a session without exercises.
    Repeater {
        model: view.screen.hasLog ? 0 : 1

        EmptyState {
            anchors.centerIn: parent
            // The screen's width, not the parent's: a repeater lets go of its item before it is destroyed.
            width: Math.min(view.width - 2 * Theme.margin, Theme.contentWidth)
            picture: "person-lifting-weights"
            title: "No finished vormacks yet"
            text: "Start a vormack from one of your plans and end it: it shows here with its exercises and the calories you burned."

            Button {
                objectName: "ChoosePlanButton"
                Layout.alignment: Qt.AlignHCenter
                text: "Choose a Plan"
                glyph: "dumbbell"
                onClicked: view.screen.ActivateSelect()
            }
        }
    }

    ScrollColumn {
        anchors.fill: parent
        visible: view.screen.hasLog
        spacing: Theme.space
        maximumWidth: view.wide ? 2 * Theme.contentWidth + Theme.space : Theme.contentWidth

        // Which session, and the way to its neighbours.
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.unit

            IconButton {
                objectName: "PreviousLogButton"
                enabled: view.screen.canGoBack
                opacity: enabled ? 1 : 0.4
                text: "Previous Vormack"
                glyph: "chevron-left"
                glyphColor: Theme.exercise
                onClicked: view.screen.PreviousLog()
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    objectName: "CurrentLogNameText"
                    Layout.fillWidth: true
                    text: view.screen.logNameText
                    size: Theme.textLarge
                    weight: Font.Bold
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                }
                Label {
                    objectName: "CurrentLogNumberText"
                    Layout.fillWidth: true
                    text: view.screen.logNumberText
                    size: Theme.textSmall
                    color: Theme.exercise
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            IconButton {
                objectName: "NextLogButton"
                enabled: view.screen.canGoNext
                opacity: enabled ? 1 : 0.4
                text: "Next Vormack"
                glyph: "chevron-right"
                glyphColor: Theme.exercise
                onClicked: view.screen.NextLog()
            }
        }

        // The total, tapped to enter one's own.
        Pressable {
            objectName: "CaloriesButton"
            Layout.fillWidth: true
            implicitHeight: Math.max(Theme.touch, caloriesRow.implicitHeight + 2 * Theme.margin)
            color: Theme.exerciseSoft
            radius: Theme.radius
            text: view.screen.caloriesText + view.screen.calorieValueText
            onClicked: view.screen.EditTotalCalories()

            contentItem: Item { // qmllint disable deferred-property-id
                RowLayout {
                    id: caloriesRow
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.spaceSmall

                    Glyph {
                        name: "flame"
                        size: Theme.textTitle
                        color: Theme.exercise
                    }
                    Label {
                        objectName: "CaloriesText"
                        Layout.fillWidth: true
                        text: view.screen.caloriesText
                        weight: Font.Medium
                        wrap: true
                    }
                    Label {
                        objectName: "CalorieValueText"
                        visible: view.screen.calorieValueShown
                        text: view.screen.calorieValueText
                        size: Theme.textTitle
                        weight: Font.Bold
                        color: Theme.exercise
                    }
                    Glyph {
                        name: "pencil"
                        size: Theme.textBody
                    }
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: view.wide ? 4 : 2
            columnSpacing: Theme.space
            rowSpacing: Theme.space

            Figure {
                objectName: "EditLogDateButton"
                enabled: view.screen.dateEditable
                caption: "Date"
                value: view.screen.logDateText
                glyph: "calendar"
                onClicked: view.screen.EditDate()
            }
            Figure {
                objectName: "WeightButton"
                caption: "Your Weight"
                value: view.screen.weightText
                glyph: "scale"
                onClicked: view.screen.EditWeight()
            }
            Figure {
                objectName: "NotesButton"
                caption: "Notes"
                value: view.screen.notesText
                glyph: "notebook-pen"
                onClicked: view.screen.EditNote()
            }
            Figure {
                objectName: "SelfieButton"
                caption: "Progress Picture"
                value: view.screen.selfieText
                glyph: "camera"
                onClicked: view.screen.EditSelfie()
            }
        }

        SectionTitle {
            Layout.fillWidth: true
            text: "Exercises"
        }

        Repeater {
            model: view.screen.noExercises ? 1 : 0

            Card {
                objectName: "NoExercisesObject"
                Label {
                    Layout.fillWidth: true
                    text: "No exercises are left in this vormack. Start a plan again to record new ones."
                    muted: true
                    wrap: true
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }

        // Two columns of exercises on a tablet.
        GridLayout {
            Layout.fillWidth: true
            columns: view.wide ? 2 : 1
            columnSpacing: Theme.space
            rowSpacing: Theme.space

            Repeater {
                objectName: "ExerciseGrid"
                model: view.screen.rows

                // One performed exercise: its icon on the row's colour, what was done and what it burned.
                Rectangle {
                    id: performed

                    required property var row
                    readonly property color tone: view.rowColors[row.colorIndex] ?? Theme.exercise

                    objectName: "PerformedExercise_" + row.title
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    implicitHeight: Math.max(Theme.rowHeight, rowLayout.implicitHeight + 2 * Theme.space)
                    radius: Theme.radius
                    color: Theme.card
                    Accessible.role: Accessible.ListItem
                    Accessible.name: row.title + ", " + row.info

                    RowLayout {
                        id: rowLayout
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: Theme.space
                        anchors.rightMargin: Theme.unit
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.space

                        Rectangle {
                            implicitWidth: Theme.touch
                            implicitHeight: Theme.touch
                            radius: Theme.radiusSmall
                            color: Qt.alpha(performed.tone, 0.18)

                            Picture {
                                anchors.centerIn: parent
                                source: performed.row.icon
                                size: Theme.touch - Theme.spaceSmall
                                opacity: performed.row.skipped ? 0.5 : 1
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: Theme.unit / 2

                            Label {
                                Layout.fillWidth: true
                                text: performed.row.title
                                weight: Font.DemiBold
                                muted: performed.row.skipped
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "ExerciseInfoText"
                                Layout.fillWidth: true
                                text: performed.row.info
                                size: Theme.textSmall
                                color: performed.row.skipped ? Theme.muted : performed.tone
                                wrap: true
                            }
                            Label {
                                objectName: "CalorieText"
                                Layout.fillWidth: true
                                visible: performed.row.caloriesShown
                                text: performed.row.calories
                                size: Theme.textSmall
                                muted: true
                            }
                        }
                        IconButton {
                            objectName: "DescriptionButton"
                            text: "About " + performed.row.title
                            glyph: "info"
                            onClicked: view.screen.ShowRowDescription(performed.row.id)
                        }
                        IconButton {
                            id: options
                            objectName: "OptionsButton"
                            text: "Options for " + performed.row.title
                            glyph: "ellipsis-vertical"
                            onClicked: view.screen.OpenRowOptions(performed.row.id, options)
                        }
                    }
                }
            }
        }
    }

    DropdownMenu {
        menu: view.screen.menu
    }
}
