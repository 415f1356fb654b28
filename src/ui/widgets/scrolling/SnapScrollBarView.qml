pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kindora.Ui

// One wheel of a WheelGroup; `text` is its accessible name.
T.Control {
    id: view

    required property SnapScrollBar wheel
    property string text
    property bool tilted: false
    readonly property real position: wheel ? wheel.position : 0
    readonly property real bandTop: Math.round((height - Theme.touch) / 2)
    // Goes up when the items are replaced, so that the labels read their texts again.
    property int revision: 0

    // The part of the column that shows between two heights. The band has its own, so an item changes colour at its edge.
    component Slice: Item {
        id: slice

        property bool inBand: false
        // A wheel gets its height after its labels are made: counting on at least the five rows that a group asks for
        // spares making them twice. A label beyond the slice is cut off.
        readonly property int reach: inBand ? 1 : Math.ceil(Math.max(view.height, Theme.touch + 4 * Theme.wheelRow) / 2 / Theme.wheelRow)

        width: view.width
        clip: true

        Repeater {
            model: slice.inBand ? 2 : slice.reach + 1

            Label {
                id: label

                required property int index
                readonly property int item: Math.floor(view.position) + index + (slice.inBand ? 0 : slice.y > 0 ? 1 : -slice.reach)
                readonly property real distance: (item - view.position) * Theme.wheelRow

                x: Theme.unit
                y: view.bandTop + (Theme.touch - height) / 2 + distance - slice.y
                width: slice.width - 2 * x
                height: Theme.wheelRow
                text: view.wheel && view.revision >= 0 ? view.wheel.ItemText(item) : ""
                size: slice.inBand ? Theme.textLarge : Theme.textBody
                weight: slice.inBand ? Font.DemiBold : Font.Normal
                color: slice.inBand ? Theme.textOnAccent : Theme.muted
                opacity: Math.max(0, Math.min(1, 1.55 - 0.55 * Math.abs(distance) / Theme.wheelRow))
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.textSmall
                horizontalAlignment: Text.AlignHCenter
                Accessible.ignored: true

                // Seen from the front, a tilted row is a flatter one.
                transform: Scale {
                    origin.y: label.height / 2
                    yScale: view.tilted && view.wheel ? Math.cos(view.wheel.RotateElementsByItemSelected(label.distance, view.height) * Math.PI / 180) : 1
                }
            }
        }
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: Theme.touch
    enabled: wheel !== null && !wheel.frozen
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.SpinBox
    Accessible.name: text
    Accessible.description: wheel ? wheel.selectedText : ""
    Accessible.onIncreaseAction: wheel.TurnBy(1)
    Accessible.onDecreaseAction: wheel.TurnBy(-1)

    Keys.onPressed: event => {
        const page = 10;
        const steps = {
            [Qt.Key_Up]: -1,
            [Qt.Key_Down]: 1,
            [Qt.Key_PageUp]: -page,
            [Qt.Key_PageDown]: page,
            [Qt.Key_Home]: -wheel.count,
            [Qt.Key_End]: wheel.count
        }[event.key];
        event.accepted = steps !== undefined;
        if (event.accepted)
            wheel.TurnBy(steps);
    }

    Connections {
        target: view.wheel

        function onItemsChanged() {
            ++view.revision;
        }
    }
    Slice {
        height: view.bandTop
    }
    Slice {
        y: view.bandTop
        height: Theme.touch
        inBand: true
    }
    Slice {
        y: view.bandTop + Theme.touch
        height: view.height - y
    }
    Rectangle {
        x: Theme.unit
        y: view.bandTop + x
        width: view.width - 2 * x
        height: Theme.touch - 2 * x
        visible: view.visualFocus
        radius: Theme.radiusSmall - x
        color: Theme.clear
        border.color: Theme.textOnAccent
        border.width: Theme.stroke
    }
    MouseArea {
        property real pressY
        property bool dragged

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => {
            pressY = mouse.y;
            dragged = false;
            view.forceActiveFocus(Qt.MouseFocusReason);
            view.wheel.OnBeginDrag();
        }
        onPositionChanged: mouse => {
            dragged = dragged || Math.abs(mouse.y - pressY) > Theme.unit;
            view.wheel.OnDrag((pressY - mouse.y) / Theme.wheelRow);
        }
        onReleased: mouse => {
            view.wheel.OnEndDrag();
            if (!dragged)
                view.wheel.TurnTo(Math.round(view.position + (mouse.y - height / 2) / Theme.wheelRow));
        }
        onCanceled: view.wheel.OnEndDrag()

        WheelSteps {
            onStepped: steps => view.wheel.TurnBy(steps)
        }
    }
}
