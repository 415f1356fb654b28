import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kindora.Ui

// A column, centred and no wider than `maximumWidth`, that scrolls when it does not fit and follows the keyboard focus.
Flickable {
    id: view

    default property alias content: column.data
    property alias spacing: column.spacing
    property int maximumWidth: Theme.contentWidth
    property int sidePadding: Theme.margin
    property int topPadding: 0
    property int bottomPadding: Theme.margin
    // Makes the column at least as high as the view, so that a child can fill the rest.
    property bool stretch: false
    readonly property Item focusItem: Window.activeFocusItem

    // A control and a text field each have one, and no type in common.
    function focusReason(item) {
        return (item as T.Control ?? item as T.TextField ?? item as T.TextArea)?.focusReason ?? Qt.OtherFocusReason;
    }

    function reveal(item) {
        const top = item.mapToItem(contentItem, 0, 0).y;
        const wanted = Math.min(top - Theme.margin, Math.max(contentY, top + item.height + Theme.margin - height));
        contentY = Math.max(0, Math.min(wanted, contentHeight - height));
    }

    implicitHeight: column.implicitHeight + topPadding + bottomPadding
    contentHeight: column.height + topPadding + bottomPadding
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    T.ScrollBar.vertical: ScrollIndicator {}

    onFocusItemChanged: {
        // A control that was clicked is in view already, and must not move from under the pointer.
        if (!focusItem || focusReason(focusItem) === Qt.MouseFocusReason)
            return;
        for (let item = focusItem; item; item = item.parent) {
            if (item === column)
                reveal(focusItem);
        }
    }

    ColumnLayout {
        id: column
        x: Math.round((view.width - width) / 2)
        y: view.topPadding
        width: Math.min(view.width - 2 * view.sidePadding, view.maximumWidth)
        height: view.stretch ? Math.max(implicitHeight, view.height - view.topPadding - view.bottomPadding) : implicitHeight
        spacing: Theme.space
    }
}
