import QtQuick
import Kindora.Ui

// The box behind a text field.
Rectangle {
    property bool focused: false
    property bool invalid: false

    radius: Theme.radiusSmall
    color: Theme.card
    border.color: invalid ? Theme.danger : focused ? Theme.accent : Theme.line
    border.width: focused || invalid ? Theme.stroke : Theme.hairline
}
