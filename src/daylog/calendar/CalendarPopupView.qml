pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.DayLog

Dialog {
    id: view

    required property CalendarPopup screen
    readonly property var cells: screen.cells

    title: screen.moving ? "Edit Date" : "Calendar"
    spacing: Theme.spaceSmall
    onDismissed: screen.PopFromStack()

    Label {
        Layout.fillWidth: true
        text: view.screen.hint
        size: Theme.textSmall
        muted: true
        wrap: true
        maximumLineCount: 3
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.touch

        IconButton {
            objectName: "prevButton"
            visible: view.screen.hasPreviousMonth
            text: "Previous month"
            glyph: "chevron-left"
            onClicked: view.screen.ChangeSelectedMonth(false)
        }
        Label {
            objectName: "CurrentMonthText"
            anchors.centerIn: parent
            text: view.screen.monthText
            size: Theme.textLarge
            weight: Font.DemiBold
        }
        IconButton {
            objectName: "nextButton"
            anchors.right: parent.right
            visible: view.screen.hasNextMonth
            text: "Next month"
            glyph: "chevron-right"
            onClicked: view.screen.ChangeSelectedMonth(true)
        }
    }
    // Always six weeks high, so that the arrows stay under the finger from month to month.
    Item {
        id: grid
        objectName: "CalendarGrid"

        readonly property real cellWidth: width / 7

        Layout.fillWidth: true
        implicitHeight: Theme.spaceLarge + 6 * Theme.touch

        Repeater {
            model: ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]

            Label {
                required property int index
                required property string modelData

                x: Math.round(index * grid.cellWidth)
                width: grid.cellWidth
                text: modelData
                size: Theme.textSmall
                muted: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
        // Only the month's dates are made: the weeks' cells before its first and after its last stay empty.
        Repeater {
            id: dates

            readonly property int lead: Math.max(0, view.cells.findIndex(cell => cell.number > 0))

            model: view.cells.filter(cell => cell.number > 0).length

            CalendarDay {
                required property int index
                readonly property int place: dates.lead + index

                x: Math.round(place % 7 * grid.cellWidth)
                y: Theme.spaceLarge + Math.floor(place / 7) * Theme.touch
                width: Math.round(grid.cellWidth)
                cell: view.cells[place] ?? view.cells[0]
                onClicked: view.screen.Tapped(cell.number)
            }
        }
    }
    // What the marks of the days mean, drawn as the days draw them.
    Row {
        objectName: "CalendarLegend"
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.space

        component Entry: Row {
            property alias text: caption.text
            default property alias mark: markRoom.data

            spacing: Theme.unit + Theme.stroke

            Item {
                id: markRoom
                anchors.verticalCenter: parent.verticalCenter
                width: childrenRect.width
                height: childrenRect.height
            }
            Label {
                id: caption
                size: Theme.textSmall
                muted: true
            }
        }

        Entry {
            text: "Food logged"

            LogDot {
                food: true
            }
        }
        Entry {
            text: "No food"

            LogDot {}
        }
        Entry {
            text: "First or latest"

            Rectangle {
                width: Theme.glyph
                height: Theme.glyphSmall
                radius: Theme.unit
                color: Theme.clear
                border.color: Theme.accent
                border.width: Theme.hairline
            }
        }
    }

    footer: Button {
        Layout.fillWidth: true
        kind: view.screen.moving ? Button.Secondary : Button.Primary
        text: (view.screen.moving ? "Keep in " : "Show ") + view.screen.dayText + " · " + view.screen.dateText
        onClicked: view.screen.PopFromStack()
    }
}
