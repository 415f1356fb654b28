pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Goals

// The calorie goal and its split: a slider a nutrient with its share, and its grams, which a tap types in.
Card {
    id: card

    required property GoalCalculator calculator
    readonly property var nutrients: [
        { name: "carbs", caption: "Carbs", color: Theme.carbs, object: "Carb" },
        { name: "fat", caption: "Fat", color: Theme.fat, object: "Fat" },
        { name: "protein", caption: "Protein", color: Theme.protein, object: "Protein" }
    ]

    function askForGrams(index: int) {
        if (index === 0)
            calculator.SetCarbGoal();
        else if (index === 1)
            calculator.SetFatGoal();
        else
            calculator.SetProteinGoal();
    }

    Pressable {
        objectName: "CalorieGoalText"
        Layout.fillWidth: true
        text: "Daily Calorie Goal"
        Accessible.description: card.calculator.calorieText
        onClicked: card.calculator.ManuallyChangeCalories()

        contentItem: RowLayout {
            spacing: Theme.space

            Column {
                Layout.fillWidth: true

                Label {
                    text: card.calculator.calorieText
                    size: Theme.textHero
                    weight: Font.Bold
                    color: Theme.fat
                }
                Label {
                    text: "Calories a day"
                    muted: true
                }
            }
            Glyph {
                name: "pencil"
                color: Theme.accent
            }
        }
    }
    Repeater {
        model: card.nutrients

        ColumnLayout {
            id: nutrient

            required property var modelData
            required property int index

            Layout.fillWidth: true
            spacing: 0

            Divider {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spaceSmall
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceSmall

                Rectangle {
                    width: Theme.space
                    height: width
                    radius: width / 2
                    color: nutrient.modelData.color
                }
                Label {
                    Layout.fillWidth: true
                    text: nutrient.modelData.caption
                    weight: Font.DemiBold
                }
                Label {
                    objectName: nutrient.modelData.object + "PercentLabel"
                    text: card.calculator.percentLabels[nutrient.index] ?? ""
                    muted: true
                }
                Button {
                    objectName: nutrient.modelData.object + "GoalLabel"
                    kind: Button.Secondary
                    compact: true
                    text: card.calculator.gramLabels[nutrient.index] ?? ""
                    Accessible.name: nutrient.modelData.caption + " grams"
                    onClicked: card.askForGrams(nutrient.index)
                }
            }
            Slider {
                objectName: nutrient.modelData.object + "Percent"
                from: card.calculator.sliderMinimum
                to: card.calculator.sliderMaximum
                value: card.calculator.percents[nutrient.index] ?? 0
                Accessible.name: nutrient.modelData.caption + " share"
                onMoved: card.calculator.SlideTo(nutrient.modelData.name, value)
            }
        }
    }
}
