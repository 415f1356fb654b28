import QtQuick
import QtQuick.Templates as T
import Kindora.Ui

// A recycling list with the app's scroll bar.
ListView {
    clip: true
    reuseItems: true
    boundsBehavior: Flickable.DragOverBounds
    T.ScrollBar.vertical: ScrollIndicator {}
}
