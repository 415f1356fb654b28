import QtQuick
import Kindora.Ui

// A button that times its presses, by pointer or by the space bar, for a HoldButton or an EventClick.
Button {
    id: view

    required property TimedPress press

    kind: Button.Secondary
    onDownChanged: down ? press.StartHold() : press.EndHold()
}
