pragma ComponentBehavior: Bound
import QtQuick
import Kindora.Ui

// One setting: its group's heading above the first row, its note below the last, the group's card around them.
Item {
    id: entry

    required property int index
    required property SettingRow setting
    required property string heading
    required property string note
    required property bool last
    readonly property bool first: heading !== ""
    readonly property ListView list: ListView.view as ListView

    width: list.width
    height: column.height

    Column {
        id: column
        x: Math.round((entry.width - width) / 2)
        width: Math.min(entry.width - 2 * Theme.margin, Theme.contentWidth)

        SectionTitle {
            visible: entry.first
            topPadding: entry.index === 0 ? Theme.unit : Theme.margin + Theme.unit
            bottomPadding: Theme.spaceSmall
            text: entry.heading
        }
        Rectangle {
            width: parent.width
            height: rowView.height
            radius: entry.first || entry.last ? Theme.radius : 0
            color: Theme.card

            // Squares off the side on which the group's card goes on.
            Rectangle {
                y: entry.first ? parent.height - height : 0
                width: parent.width
                height: Theme.radius
                visible: entry.first !== entry.last
                color: Theme.card
            }
            SettingRowView {
                id: rowView
                width: parent.width
                row: entry.setting
                divider: !entry.first
                onVisualFocusChanged: if (visualFocus)
                    entry.list.positionViewAtIndex(entry.index, ListView.Contain)
            }
        }
        Label {
            width: parent.width
            visible: entry.note !== ""
            topPadding: Theme.spaceSmall
            leftPadding: Theme.unit
            text: entry.note
            size: Theme.textSmall
            muted: true
            wrap: true
        }
    }
}
