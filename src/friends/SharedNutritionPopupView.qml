pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Friends

Dialog {
    id: view

    required property SharedNutritionPopup screen

    title: screen.title
    closeVisible: true
    onDismissed: screen.Cancel()

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.space

        Picture {
            objectName: "FoodIconImage"
            source: view.screen.icon
            size: Theme.picture
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Label {
                objectName: "CaloriesText"
                text: view.screen.calories
                size: Theme.textTitle
                weight: Font.Bold
            }
            Label {
                text: (view.screen.meal ? "Calories a serving · " : "Calories · ") + view.screen.caloriesShare + " of today's goal"
                objectName: "CaloriesPercentage"
                size: Theme.textSmall
                muted: true
                wrap: true
                Layout.fillWidth: true
            }
        }
    }
    Repeater {
        model: [["ProteinText", "Protein", view.screen.protein, view.screen.proteinShare, Theme.protein], ["CarbText", "Carbs", view.screen.carbs, view.screen.carbsShare, Theme.carbs], ["FatText", "Fat", view.screen.fat, view.screen.fatShare, Theme.fat], ["DietaryFiberText", "Fiber", view.screen.fiber, "", Theme.fiber], ["SugarAlchoholText", "Sugar Alcohol", view.screen.sugarAlcohol, "", Theme.muted]]

        RowLayout {
            id: nutrient

            required property var modelData

            Layout.fillWidth: true
            spacing: Theme.space

            Rectangle {
                implicitWidth: Theme.spaceSmall
                implicitHeight: Theme.spaceSmall
                radius: width / 2
                color: nutrient.modelData[4]
            }
            Label {
                Layout.fillWidth: true
                text: nutrient.modelData[1]
            }
            Label {
                objectName: nutrient.modelData[0]
                text: nutrient.modelData[2]
                weight: Font.DemiBold
            }
            Label {
                Layout.preferredWidth: Theme.picture
                text: nutrient.modelData[3]
                horizontalAlignment: Text.AlignRight
                muted: true
            }
        }
    }

    footer: Button {
        objectName: "SaveButton"
        Layout.fillWidth: true
        glyph: "download"
        text: "Save to My Foods"
        onClicked: view.screen.DownloadFood()
    }
}
