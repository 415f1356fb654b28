import QtQuick
import Kindora.Ui
import Kindora.DayLog

// One row of "My Foods" on its slice of a group's card: the group's header, or one of its foods.
Item {
    id: line

    required property MyFoodsGroup group
    required property CustomFoodEntry entry
    required property bool closesCard
    property int cardWidth

    readonly property bool opensCard: entry === null

    height: slice.height + (closesCard ? Theme.space : 0)
    ListView.onPooled: visible = false
    ListView.onReused: visible = true

    Rectangle {
        id: slice
        x: Math.round((line.width - width) / 2)
        width: line.cardWidth
        height: line.opensCard ? Theme.rowHeight : Theme.rowHeight + Theme.margin
        radius: line.opensCard || line.closesCard ? Theme.radius : 0
        color: Theme.card

        // Squares the corners at which the card goes on.
        Rectangle {
            y: line.opensCard ? parent.height - height : 0
            width: parent.width
            height: Theme.radius
            visible: line.opensCard !== line.closesCard
            color: Theme.card
        }
        Divider {
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            visible: !line.opensCard && line.entry.divider
        }
        // Only the one that the line shows is made.
        Loader {
            anchors.fill: parent
            sourceComponent: line.opensCard ? header : food
        }
        Component {
            id: header

            MyFoodsHeader {
                // qmllint disable unqualified
                group: line.group
            }
        }
        Component {
            id: food

            MyFoodsRow {
                // qmllint disable unqualified
                entry: line.entry
            }
        }
    }
}
