pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kindora.Common
import Kindora.Ui
import Kindora.FoodGrid

ScreenFrame {
    id: view

    required property FoodGridEditorWindow screen

    title: "Food Grid Editor"
    maximumWidth: Theme.wideContentWidth
    onBack: screen.Save(true)

    SearchField {
        id: field
        x: (parent.width - width) / 2
        width: Math.min(parent.width - 2 * Theme.margin, view.maximumWidth)
        text: view.screen.searchText
        onEdited: text => view.screen.UpdateSearch(text)
    }
    RichLabel {
        id: advice
        x: field.x
        y: field.height + Theme.space
        width: field.width
        markup: "Switch a food off to hide it from the grid. Grams of <color=" + Theme.carbs + "><b>total carbs</b></color>, <color=" + Theme.fat + "><b>fat</b></color> and <color=" + Theme.protein + "><b>protein</b></color> are for one serving."
        size: Theme.textSmall
        muted: true
        wrap: true
    }
    GridView {
        id: list
        objectName: "Grid"
        x: field.x
        y: advice.y + advice.height + Theme.space
        width: field.width + Theme.spaceSmall
        height: parent.height - y
        cellWidth: Math.floor(width / Math.max(1, Math.floor(width / (85 * Theme.unit))))
        cellHeight: 21 * Theme.unit
        model: view.screen.rows
        clip: true
        // Rows are cheap to reuse, and those made ahead would only delay the first frame.
        cacheBuffer: 0
        reuseItems: true
        boundsBehavior: Flickable.DragOverBounds
        T.ScrollBar.vertical: ScrollIndicator {}

        delegate: GridEditorButton {
            width: list.cellWidth - Theme.spaceSmall
            height: list.cellHeight - Theme.spaceSmall
            onClicked: view.screen.rows.Toggle(index)
            onVisualFocusChanged: if (visualFocus) list.positionViewAtIndex(index, GridView.Contain)
        }
    }
    EmptyState {
        objectName: "NoEditorButtonsText"
        x: field.x
        y: list.y
        width: field.width
        visible: list.count === 0
        picture: "magnifying-glass-tilted-left"
        title: "No foods found"
        text: "Check the spelling, or try a shorter word."
    }
}
