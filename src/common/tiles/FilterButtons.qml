pragma ComponentBehavior: Bound
import QtQuick
import Kindora.Ui
import Kindora.Common

// A FoodBrowser's categories: in one row, or in as many as a given width needs.
Flow {
    id: buttons

    required property FoodBrowser browser

    // The chip was selected, or got the keyboard's focus.
    signal wanted(Item chip)

    spacing: Theme.spaceSmall

    Repeater {
        model: buttons.browser.categories

        Chip {
            id: chip

            required property var modelData

            objectName: "Category" + modelData.filter
            text: modelData.caption
            selected: chip.modelData.active || buttons.browser.selectedCategory === chip.modelData.filter
            horizontalPadding: Theme.space + Theme.stroke
            onClicked: buttons.browser.SetSingleCategoryFilterActive(modelData.filter)
            onSelectedChanged: if (selected) buttons.wanted(chip)
            onVisualFocusChanged: if (visualFocus) buttons.wanted(chip)
        }
    }
}
