import QtQuick
import Kindora.Ui

// A card of a SwipeMenuView. Only the current one is at full size and takes input.
Card {
    required property int index
    readonly property SwipeMenuView carousel: parent?.parent as SwipeMenuView
    // Until the menu has counted its cards it has no current one, and the first is shown as it will be then, so that
    // it does not grow into place as the carousel opens.
    readonly property bool current: carousel !== null && Math.max(carousel.currentIndex, 0) === index

    x: carousel ? Math.round((carousel.width - width) / 2 + (index - carousel.position) * carousel.pitch) : 0
    width: carousel ? carousel.cardWidth : 0
    height: parent ? parent.height : 0
    visible: carousel !== null && x > -width && x < carousel.width
    enabled: current
    scale: current ? 1 : Theme.distantScale

    Behavior on scale {
        NumberAnimation {
            duration: 2 * Theme.slow
            easing.type: Easing.OutCubic
        }
    }
}
