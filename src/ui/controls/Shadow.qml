pragma ComponentBehavior: Bound
import QtQuick
import Kindora.Ui

// The soft shadow of a panel that floats over the screen. Put it under the panel, with the panel's size and corners:
// it spreads in faint rings, a little lower than the panel, as though the light came from above.
Item {
    id: shadow

    property real radius: Theme.radius

    Repeater {
        model: Theme.shadowRings

        Rectangle {
            required property int index
            readonly property real spread: (index + 1) * Theme.stroke

            x: -spread
            y: Theme.unit - spread
            width: shadow.width + 2 * spread
            height: shadow.height + 2 * spread
            radius: shadow.radius + spread
            color: Theme.shadow
        }
    }
}
