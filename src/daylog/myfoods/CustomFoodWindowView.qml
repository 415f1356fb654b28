pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Common
import Kindora.Ui
import Kindora.DayLog

ScreenFrame {
    id: view

    required property CustomFoodWindow screen
    readonly property int columnWidth: Math.min(width - 2 * Theme.margin, Theme.contentWidth)

    title: "My Foods"
    onBack: screen.PopFromStack()
    actions: [
        IconButton {
            objectName: "SwitchToIldrunButton"
            text: "Switch to fasting"
            glyph: "timer"
            onClicked: view.screen.SwitchToIldrun()
        },
        IconButton {
            objectName: "SwitchToVormacksButton"
            text: "Switch to exercise"
            glyph: "dumbbell"
            onClicked: view.screen.SwitchToVormacks()
        },
        IconButton {
            objectName: "AddScannedFoodButton"
            text: "Scan a Food"
            glyph: "scan-barcode"
            glyphColor: Theme.accent
            onClicked: view.screen.AddScannedFood()
        }
    ]
    footer: [
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceSmall

            Button {
                objectName: "AddMealButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                kind: Button.Secondary
                compact: true
                glyph: "utensils"
                text: "Add Meal"
                onClicked: view.screen.AddMeal()
            }
            Button {
                objectName: "AddRestaurantsFoodButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                kind: Button.Secondary
                compact: true
                glyph: "store"
                text: "Restaurants"
                onClicked: view.screen.AddRestaurantsFood()
            }
        },
        Button {
            objectName: "AddFoodButton"
            Layout.fillWidth: true
            glyph: "plus"
            text: "Add Food"
            onClicked: view.screen.AddFood()
        }
    ]

    SearchField {
        id: field
        x: (parent.width - width) / 2
        width: view.columnWidth
        text: view.screen.searchText
        inputMethodHints: view.screen.autocorrect ? Qt.ImhNone : Qt.ImhNoPredictiveText
        onEdited: text => view.screen.UpdateSearch(text)
    }
    ScrollList {
        id: list
        objectName: "WindowScroll"
        y: field.height + Theme.space
        width: parent.width
        height: parent.height - y
        model: view.screen.list
        cacheBuffer: 0

        delegate: MyFoodsLine {
            width: list.width
            cardWidth: view.columnWidth
        }
    }
    // Made only while it shows.
    Repeater {
        model: view.screen.empty ? 1 : 0

        EmptyState {
            objectName: "NoFoodMessage"
            x: field.x
            y: list.y
            width: field.width
            picture: view.screen.searchText === "" ? "green-salad" : "magnifying-glass-tilted-left"
            title: view.screen.emptyTitle
            text: view.screen.emptyText
        }
    }
}
