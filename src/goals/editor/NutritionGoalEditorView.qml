import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Goals

// One nutrition goal: its name, calories, split, fibre and weekdays.
ScreenFrame {
    id: view

    required property NutritionGoalEditor screen

    title: "Edit Goal"
    onBack: screen.PopFromStack()

    ScrollColumn {
        anchors.fill: parent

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
        GoalSplitCard {
            calculator: view.screen
        }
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
    }
    footer: Button {
        objectName: "SaveButton"
        Layout.fillWidth: true
        text: "Save"
        onClicked: view.screen.Save()
    }
}
