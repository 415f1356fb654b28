import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Goals

// One nutrition goal: its name, weekdays, calories, split and fibre. Where there is room the split stands on the left
// and the rest beside it.
ScreenFrame {
    id: view

    required property NutritionGoalEditor screen
    readonly property bool wide: width >= 2 * Theme.contentWidth + Theme.space + 2 * Theme.margin

    title: "Edit Goal"
    maximumWidth: wide ? 2 * Theme.contentWidth + Theme.space : Theme.contentWidth
    onBack: screen.PopFromStack()

    ScrollColumn {
        anchors.fill: parent
        maximumWidth: view.maximumWidth

        GridLayout {
            Layout.fillWidth: true
            columns: view.wide ? 2 : 1
            columnSpacing: Theme.space
            rowSpacing: Theme.space

            ColumnLayout {
                Layout.row: 0
                Layout.column: view.wide ? 1 : 0
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.contentWidth
                Layout.alignment: Qt.AlignTop
                spacing: Theme.space

                Card {
                    padding: 0

                    ListRow {
                        objectName: "ProfileName"
                        text: view.screen.profileName
                        subtitle: "Goal name"
                        glyph: "pencil"
                        chevron: true
                        onClicked: view.screen.ChangeProfile()
                    }
                }
                Card {
                    Label {
                        text: "Applies On"
                        weight: Font.DemiBold
                    }
                    WeekdayCircles {
                        objectName: "DaysActive"
                        states: view.screen.dayStates
                        onToggled: day => view.screen.DayToggle(day)
                    }
                }
            }
            GoalSplitCard {
                Layout.row: view.wide ? 0 : 1
                Layout.column: 0
                Layout.rowSpan: view.wide ? 2 : 1
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.contentWidth
                Layout.alignment: Qt.AlignTop
                calculator: view.screen
            }
            ColumnLayout {
                Layout.row: view.wide ? 1 : 2
                Layout.column: view.wide ? 1 : 0
                Layout.fillWidth: true
                Layout.fillHeight: view.wide
                Layout.preferredWidth: Theme.contentWidth
                Layout.alignment: Qt.AlignTop
                spacing: Theme.space

                Card {
                    objectName: "FiberGoalContainer"
                    visible: view.screen.fiberShown
                    padding: 0

                    ListRow {
                        objectName: "FiberGoalText"
                        text: "Fiber"
                        subtitle: "Never more than the carbs"
                        value: view.screen.fiberText
                        chevron: true
                        onClicked: view.screen.SetFiberGoal()
                    }
                }
                Card {
                    padding: 0
                    spacing: 0

                    ListRow {
                        objectName: "CalculatorButton"
                        text: "Calorie Calculator"
                        subtitle: "From your height, age, weight and exercise"
                        glyph: "calculator"
                        chevron: true
                        onClicked: view.screen.StartCalculator()
                    }
                    ListRow {
                        objectName: "ResetSlidersButton"
                        text: "Default Split"
                        subtitle: "The plan's own carbs, fat and protein"
                        glyph: "rotate-ccw"
                        divider: true
                        onClicked: view.screen.ResetSliders()
                    }
                }
                Item {
                    Layout.fillHeight: true
                }
            }
        }
    }
    footer: Button {
        objectName: "SaveButton"
        Layout.fillWidth: true
        text: "Save"
        onClicked: view.screen.Save()
    }
}
