import QtQuick
import Kindora.Ui
import Kindora.DayLog

// One row of the day log on its slice of a card.
Item {
    id: line

    required property int index
    required property var row
    property int cardWidth

    signal tapped
    signal optionsTapped(Item button)

    height: slice.height + (row.closesCard ? Theme.space : 0)
    // A row that waits to be reused is not drawn, but Tab and screen readers would still find it.
    ListView.onPooled: visible = false
    ListView.onReused: visible = true

    Rectangle {
        id: slice
        x: Math.round((line.width - width) / 2)
        width: line.cardWidth
        height: line.row.isHeader && line.row.bars.length > 0 ? Theme.rowHeight + Theme.spaceLarge : Theme.rowHeight
        radius: line.row.opensCard || line.row.closesCard ? Theme.radius : 0
        color: Theme.card

        // Squares the corners at which the card goes on.
        Rectangle {
            y: line.row.opensCard ? parent.height - height : 0
            width: parent.width
            height: Theme.radius
            visible: line.row.opensCard !== line.row.closesCard
            color: Theme.card
        }
        Divider {
            x: line.row.isPart ? Theme.margin + Theme.spaceLarge : Theme.margin
            width: parent.width - x - Theme.margin
            visible: !line.row.opensCard
        }
        Loader {
            anchors.fill: parent
            sourceComponent: line.row.isHeader ? header : entry
        }
    }
    // Loaded, so not bound: see kindora_lint_qml in cmake/Kindora.cmake.
    // qmllint disable unqualified
    Component {
        id: header

        DayLogSectionHeader {
            row: line.row
            onClicked: line.tapped()
        }
    }
    Component {
        id: entry

        DayLogEntry {
            row: line.row
            onClicked: line.tapped()
            onOptionsClicked: button => line.optionsTapped(button)
        }
    }
    // qmllint enable unqualified
}
