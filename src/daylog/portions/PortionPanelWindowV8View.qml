import QtQuick
import QtQuick.Layouts
import Kindora.DayLog
import Kindora.Ui

PortionPage {
    id: view

    required property PortionPanelWindowV8 screen

    portion: screen
    note: screen.sourceShown ? "Source: USDA" : ""
    actionCount: screen.editable ? 2 : 1
    onBack: screen.Cancel()

    actions: [
        IconButton {
            objectName: "EditFoodButton"
            visible: view.screen.editable
            text: view.screen.editText
            glyph: "pencil"
            onClicked: view.screen.EditFoodTapped()
        },
        IconButton {
            objectName: "FavoriteStar"
            visible: !view.screen.water
            text: view.screen.favorite ? "Remove from favorites" : "Add to favorites"
            glyph: "star"
            filled: view.screen.favorite
            glyphColor: filled ? Theme.favourite : Theme.muted
            onClicked: view.screen.ToggleFavorite()
        }
    ]

    PortionStepper {
        steps: view.screen.steps
        compact: view.compact
    }
    MealButtons {
        visible: !view.screen.water
        selected: view.screen.currentMeal
        onChosen: label => view.screen.SetMeal(label)
    }
    Label {
        objectName: "NoMealToTapText"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touch
        visible: view.screen.water
        text: "No need to pick a meal for water."
        muted: true
        horizontalAlignment: Text.AlignHCenter
    }

    submit: Button {
        objectName: "EatButton"
        Layout.fillWidth: true
        focus: true
        enabled: view.screen.canSubmit
        text: view.screen.eatButtonText
        onClicked: view.screen.EatFood()
    }
}
