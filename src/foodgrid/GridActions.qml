import QtQuick
import Kindora.Ui
import Kindora.FoodGrid

// The grid's ways to foods that have no tile yet: a new food of the user's own, and the list of them. They look like
// the category chips beside them, round.
Row {
    id: actions

    required property FoodGrid screen

    component ActionChip: IconButton {
        width: Theme.touch
        height: Theme.touch
        topInset: (Theme.touch - Theme.chipHeight) / 2
        bottomInset: topInset
        leftInset: topInset
        rightInset: topInset
        color: Theme.card
        borderColor: Theme.line
        glyphColor: Theme.accent
    }

    spacing: 0

    ActionChip {
        objectName: "CreateFoodButton"
        text: "Create Food"
        glyph: "plus"
        onClicked: actions.screen.CreateFood()
    }
    ActionChip {
        objectName: "MyFoodsButton"
        visible: actions.screen.customFoodsOffered
        text: "Open My Foods"
        glyph: "notebook-text"
        onClicked: actions.screen.PushCustomFoods()
    }
}
