pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kindora.Ui

// Shows a DropdownMenuSelector over the item it fills, which is the whole screen.
Item {
    id: overlay

    required property DropdownMenuSelector menu
    readonly property Item anchorItem: menu.anchor as Item
    readonly property Item focusItem: Window.activeFocusItem
    property Item lastAnchor: null

    // A control and a text field each have a focus reason, and no type in common.
    function leftByTab(item) {
        const reason = (item as T.Control ?? item as T.TextField ?? item as T.TextArea)?.focusReason;
        return reason === Qt.TabFocusReason || reason === Qt.BacktabFocusReason;
    }

    function moveFocus(step) {
        let index = step > 0 ? 0 : -1;
        for (let row = 0; row < buttons.count; ++row) {
            if (buttons.itemAt(row) === focusItem)
                index = row + step;
        }
        buttons.itemAt((index + buttons.count) % buttons.count).forceActiveFocus(Qt.TabFocusReason);
    }

    anchors.fill: parent
    visible: menu.isOpen
    // Tab led out of the menu.
    onFocusItemChanged: if (menu.isOpen && focusItem && focusItem.parent !== list && leftByTab(focusItem))
        Qt.callLater(menu.CloseDropdown) // qmllint disable type
    onAnchorItemChanged: {
        if (anchorItem) {
            lastAnchor = anchorItem;
            panel.forceActiveFocus();
        } else if (lastAnchor) {
            lastAnchor.focus = true;
        }
    }

    // What is behind the menu is dimmed, and a press on it only closes the menu; the anchor closes it by its own click.
    Rectangle {
        objectName: "DropdownScrim"
        anchors.fill: parent
        color: Theme.scrim
        opacity: overlay.menu.unrolled

        MouseArea {
            anchors.fill: parent
            onPressed: mouse => {
                const anchor = overlay.anchorItem;
                const onAnchor = !!anchor && anchor.contains(mapToItem(anchor, mouse.x, mouse.y));
                if (!onAnchor)
                    overlay.menu.CloseDropdown();
                mouse.accepted = !onAnchor;
            }
            onWheel: overlay.menu.CloseDropdown()
        }
    }
    Shadow {
        x: panel.x
        y: panel.y
        width: panel.width
        height: panel.height
        radius: panel.radius
        opacity: overlay.menu.unrolled
    }
    Rectangle {
        id: panel

        readonly property real fullHeight: list.implicitHeight + 2 * Theme.unit
        readonly property point place: {
            const anchor = overlay.anchorItem;
            return anchor ? overlay.menu.Placement(anchor.mapToItem(overlay, 0, 0, anchor.width, anchor.height), Qt.size(width, fullHeight), Qt.size(overlay.width, overlay.height)) : Qt.point(0, 0);
        }

        objectName: "DropdownPanel"
        x: place.x
        y: place.y
        width: Math.min(5 * Theme.touch + Theme.margin, overlay.width - Theme.margin)
        height: Math.round(fullHeight * (1 - Math.pow(1 - overlay.menu.unrolled, 6)))
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.line
        border.width: Theme.hairline
        clip: true
        Accessible.role: Accessible.PopupMenu
        Keys.onUpPressed: overlay.moveFocus(-1)
        Keys.onDownPressed: overlay.moveFocus(1)
        Keys.onEscapePressed: overlay.menu.CloseDropdown()

        MouseArea {
            anchors.fill: parent
        }
        ColumnLayout {
            id: list
            x: Theme.unit
            y: Theme.unit
            width: parent.width - 2 * x
            spacing: 0

            Repeater {
                id: buttons
                model: overlay.menu.entries

                ListRow {
                    required property int index
                    required property var modelData

                    objectName: text + "_Button"
                    implicitHeight: Theme.touch + Theme.unit
                    horizontalPadding: Theme.space
                    radius: Theme.radiusSmall
                    text: modelData.name
                    glyph: modelData.glyph
                    destructive: modelData.destructive
                    Accessible.role: Accessible.MenuItem
                    onClicked: overlay.menu.Choose(index)
                }
            }
        }
    }
}
