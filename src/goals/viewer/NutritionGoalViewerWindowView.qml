pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Charts
import Kindora.Ui
import Kindora.Goals

// The user's goals, a card each: two columns where there is room.
ScreenFrame {
    id: view

    required property NutritionGoalViewerWindow screen
    // A lone goal keeps a card's measure rather than stretching over both columns.
    readonly property int columns: width >= 2 * Theme.contentWidth && screen.rows.length > 1 ? 2 : 1

    title: "Nutrition Goals"
    maximumWidth: columns * Theme.contentWidth + (columns - 1) * Theme.space
    onBack: screen.PopFromStack()
    actions: IconButton {
        objectName: "ResetGoalsButton"
        text: "Change Goals"
        glyph: "refresh-cw"
        onClicked: view.screen.ResetGoals()
    }

    ScrollColumn {
        anchors.fill: parent
        maximumWidth: view.maximumWidth

        EmptyState {
            Layout.fillWidth: true
            visible: view.screen.rows.length === 0
            title: "No goals yet"
            text: "Add a goal to set your daily calories, carbs, fat and protein."
        }
        GridLayout {
            objectName: "Grid"
            Layout.fillWidth: true
            columns: view.columns
            columnSpacing: Theme.space
            rowSpacing: Theme.space

            Repeater {
                model: view.screen.rows

                GoalRow {
                    required property NutritionGoalEditButton modelData

                    row: modelData
                }
            }
        }
    }
    footer: Button {
        objectName: "AddGoalButton"
        Layout.fillWidth: true
        text: "Add Goal"
        glyph: "plus"
        onClicked: view.screen.AddNewGoal()
    }

    component GoalRow: Card {
        id: card

        required property NutritionGoalEditButton row

        objectName: "Goal " + row.displayName
        // Columns of one width, whatever their texts: wrapped texts would otherwise size the columns they wrap in.
        Layout.fillWidth: true
        Layout.preferredWidth: Theme.contentWidth
        Layout.alignment: Qt.AlignTop

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceSmall

            Column {
                Layout.fillWidth: true

                Label {
                    objectName: "DisplayName"
                    width: parent.width
                    text: card.row.displayName
                    size: Theme.textLarge
                    weight: Font.Bold
                    elide: Text.ElideRight
                }
                RichLabel {
                    objectName: "CaloriesText"
                    width: parent.width
                    markup: card.row.caloriesText
                    muted: true
                }
            }
            IconButton {
                objectName: "EditButton"
                text: "Edit " + card.row.displayName
                glyph: "pencil"
                onClicked: card.row.EditButtonTapped()
            }
            IconButton {
                objectName: "DeleteButton"
                text: "Delete " + card.row.displayName
                glyph: "trash-2"
                glyphColor: Theme.danger
                onClicked: card.row.Delete()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.margin

            PieChartView {
                objectName: "TressinPieChart"
                Layout.preferredWidth: Theme.pictureHero
                Layout.preferredHeight: Theme.pictureHero
                pieChart: card.row.pieChart
                legendVisible: false
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceSmall

                Repeater {
                    model: [
                        { caption: "Carbs", color: Theme.carbs, object: "CarbsMacroGoalText" },
                        { caption: "Fat", color: Theme.fat, object: "FatMacroGoalText" },
                        { caption: "Protein", color: Theme.protein, object: "ProteinMacroGoalText" }
                    ]

                    RowLayout {
                        id: macro

                        required property var modelData
                        required property int index

                        Layout.fillWidth: true
                        spacing: Theme.spaceSmall

                        Rectangle {
                            width: Theme.space
                            height: width
                            radius: width / 2
                            color: macro.modelData.color
                        }
                        Label {
                            Layout.fillWidth: true
                            text: macro.modelData.caption
                            muted: true
                        }
                        Label {
                            readonly property string grams: card.row.macroGoalTexts[macro.index] ?? ""

                            objectName: macro.modelData.object
                            text: grams === "--" ? grams : grams + " g"
                            weight: Font.DemiBold
                        }
                    }
                }
            }
        }
        Label {
            objectName: "TressinText"
            Layout.fillWidth: true
            text: card.row.macroText
            size: Theme.textSmall
            muted: true
            wrap: true
        }
        WeekdayCircles {
            objectName: "DaysCirclesActive"
            states: card.row.dayStates
            onToggled: day => card.row.DayToggle(day)
        }
    }
}
