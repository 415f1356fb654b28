import QtQuick
import Kindora.Ui

// Scrolls a view until one of its items is in the middle, or as near to it as the content's ends allow.
QtObject {
    id: centring

    required property Flickable view
    // The next move jumps.
    property bool snap: false
    property bool lockX: false
    property bool lockY: true
    property real yOffset: 0

    readonly property Animation glide: ParallelAnimation {
        NumberAnimation {
            id: alongX
            target: centring.view
            property: "contentX"
            duration: Theme.slow
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            id: alongY
            target: centring.view
            property: "contentY"
            duration: Theme.slow
            easing.type: Easing.OutQuad
        }
    }
    readonly property Connections interruption: Connections {
        target: centring.view

        function onMovementStarted() {
            centring.glide.stop();
        }
    }

    function centerOnItem(item) {
        const middle = item.mapToItem(view.contentItem, item.width / 2, item.height / 2);
        moveTo(middle.x - view.width / 2, middle.y - view.height / 2);
    }

    // For a ListView or GridView, whose items do not exist while they are out of sight.
    function centerOnIndex(index) {
        const from = Qt.point(view.contentX, view.contentY);
        (view as ListView ?? view as GridView)?.positionViewAtIndex(index, ListView.Center);
        const to = Qt.point(view.contentX, view.contentY);
        view.contentX = from.x;
        view.contentY = from.y;
        moveTo(to.x, to.y);
    }

    function moveTo(x, y) {
        const within = (value, first, last) => Math.max(first, Math.min(value, last));
        glide.stop();
        view.cancelFlick();
        alongX.to = lockX ? view.contentX : within(x, view.originX - view.leftMargin, view.originX + view.contentWidth + view.rightMargin - view.width);
        alongY.to = lockY ? view.contentY : within(y + yOffset, view.originY - view.topMargin, view.originY + view.contentHeight + view.bottomMargin - view.height);
        if (snap) {
            view.contentX = alongX.to;
            view.contentY = alongY.to;
        } else {
            glide.start();
        }
        snap = false;
    }
}
