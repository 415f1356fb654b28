import QtQuick
import QtQuick.Templates as T
import Kindora.Ui

// A recycling grid with as many columns as fit. With `rows` it has that many rows instead, and scrolls sideways.
GridView {
    id: grid

    // The least width of an item, and the least room beside it; a delegate fills its cell less that room.
    property alias itemWidth: constraint.itemWidth
    property alias minPadding: constraint.minPadding
    property int rows: 0
    readonly property int columns: constraint.constraintCount

    flow: rows > 0 ? GridView.FlowTopToBottom : GridView.FlowLeftToRight
    implicitHeight: rows * cellHeight
    cellWidth: Math.max(1, Math.floor(constraint.width / columns))
    clip: true
    reuseItems: true
    boundsBehavior: Flickable.DragOverBounds
    T.ScrollBar.vertical: ScrollIndicator {}

    AutoGridConstraint {
        id: constraint
        width: grid.width - grid.leftMargin - grid.rightMargin
        minPadding: Theme.spaceSmall
    }
}
