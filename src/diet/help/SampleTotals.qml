import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// The food grid's counter and bars, as an illustration.
Card {
    color: Theme.background

    RowLayout {
        spacing: Theme.margin

        Column {
            Label {
                text: "1142"
                size: Theme.textHero
                weight: Font.Bold
                color: Theme.edition
            }
            Label {
                text: "Remaining"
                size: Theme.textSmall
                muted: true
            }
        }
        ColumnLayout {
            NutrientBar {
                text: "Net carbs"
                figure: "18"
                value: 0.4
                fill: Theme.carbs
            }
            NutrientBar {
                text: "Fat"
                figure: "74"
                value: 0.75
                fill: Theme.fat
            }
            NutrientBar {
                text: "Protein"
                figure: "101"
                value: 0.7
                fill: Theme.protein
            }
        }
    }
}
