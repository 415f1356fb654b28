pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// A card of setting rows, a little lower than list rows, so that a screen of them fits on a phone; a row whose hint
// wraps grows to hold it.
Card {
    id: card

    property var rows

    padding: 0
    spacing: 0

    Repeater {
        model: card.rows

        SettingRowView {
            required property int index
            required property SettingRow modelData

            Layout.fillWidth: true
            implicitHeight: Math.max(Theme.touch + Theme.unit, implicitContentHeight + topPadding + bottomPadding)
            row: modelData
            divider: index > 0
        }
    }
}
