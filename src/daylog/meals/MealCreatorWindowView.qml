import QtQuick
import Kindora.DayLog
import Kindora.Common
import Kindora.Ui

// The meal and the food tiles take turns on a phone, and stand side by side where there is room.
ScreenFrame {
    id: view

    required property MealCreatorWindow screen
    readonly property bool wide: width >= 185 * Theme.unit
    readonly property bool tilesShown: wide || !screen.editingFood

    title: screen.editingFood ? screen.title : "Add Food"
    maximumWidth: wide ? width : Theme.contentWidth
    onBack: screen.Back()
    onWideChanged: if (wide) screen.EnableEditFoodPanel(true)

    MealPanel {
        id: meal
        objectName: "EditFoodPanel"
        x: view.wide ? Theme.spaceSmall : Math.round((parent.width - width) / 2)
        width: view.wide ? Math.min(110 * Theme.unit, Math.round(parent.width * 0.47)) : Math.min(parent.width, Theme.contentWidth + 2 * Theme.margin)
        height: parent.height
        visible: view.screen.editingFood
        screen: view.screen
        besideTiles: view.wide
    }
    Loader {
        objectName: "AddFoodPanel"
        x: view.wide ? meal.x + meal.width - Theme.spaceSmall : 0
        width: parent.width - x - (view.wide ? Theme.spaceSmall : 0)
        height: parent.height
        visible: view.tilesShown
        // Made when first needed, and then kept.
        active: view.screen.tilesReady && view.tilesShown
        onLoaded: active = true

        // Loaded, so not bound: see kindora_lint_qml in cmake/Kindora.cmake.
        // qmllint disable unqualified
        sourceComponent: FoodBrowserView {
            browser: view.screen.browser
            searchField.inputMethodHints: view.screen.autocorrect ? Qt.ImhNone : Qt.ImhNoPredictiveText
            grid.interactive: !view.screen.scrollingLocked
        }
        // qmllint enable unqualified
    }
}
