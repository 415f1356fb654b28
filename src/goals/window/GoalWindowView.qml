import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Goals

// The daily goal, its split and the calculator that recommends one.
ScreenFrame {
    id: view

    required property GoalWindow screen

    title: "Nutrition"
    onBack: screen.PopFromStack()

    ScrollColumn {
        anchors.fill: parent

        Card {
            visible: view.screen.profileShown
            padding: 0

            ListRow {
                objectName: "ProfileName"
                text: view.screen.profileName
                subtitle: "Profile"
                glyph: "user-round"
                chevron: true
                onClicked: view.screen.ChangeProfile()
            }
        }
        GoalSplitCard {
            calculator: view.screen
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
                objectName: "RecommendButton"
                text: "Recommended Goal"
                subtitle: "What your settings suggest"
                glyph: "sparkles"
                chevron: true
                divider: true
                onClicked: view.screen.ChangeCalorieGoal()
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
