pragma ComponentBehavior: Bound
import QtQuick
import Kindora.Ui
import Kindora.DayLog

// The day's calories beside its nutrient bars, and what to do when nothing was recorded.
Column {
    id: summary

    required property FoodLogWindow screen

    spacing: Theme.space

    Rectangle {
        width: parent.width
        height: bars.height + 2 * bars.y
        radius: Theme.radius
        color: Theme.card

        Column {
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: bars.x - x - Theme.spaceSmall

            Label {
                objectName: "SummaryCaloriesText"
                width: parent.width
                text: summary.screen.calories
                color: summary.screen.overGoal ? Theme.danger : Theme.text
                size: Theme.textHero
                weight: Font.Bold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.textLarge
            }
            Label {
                width: parent.width
                text: "of " + summary.screen.calorieGoal + " calories"
                size: Theme.textSmall
                muted: true
            }
        }
        Column {
            id: bars
            x: Math.round(parent.width * 0.44)
            y: Theme.margin
            width: parent.width - x - Theme.margin
            spacing: Theme.unit + Theme.stroke

            Repeater {
                model: summary.screen.bars.length

                NutrientBar {
                    required property int index
                    readonly property var bar: summary.screen.bars[index]

                    width: bars.width
                    text: bar?.name ?? ""
                    figure: bar?.figure ?? ""
                    value: bar?.day ?? 0
                    over: bar?.over ?? false
                    fill: [Theme.carbs, Theme.fat, Theme.protein, Theme.fiber][index]
                }
            }
        }
    }
    Card {
        width: parent.width
        visible: summary.screen.blank

        EmptyState {
            objectName: "NoFoodAndLoadMessage"
            picture: "fork-and-knife-with-plate"
            title: "No Food Recorded"
            text: "Pick something under Foods to log it."
        }
    }
}
