pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Ildrun

// Seven weekday cells, Sunday first, each with the hours of its fast; the selected one is outlined.
RowLayout {
    id: strip

    required property WeekStrip week

    signal picked(int day)

    spacing: Theme.unit

    Repeater {
        model: strip.week.calendarDays

        Pressable {
            id: cell

            required property int index
            required property CalendarDayBehavior modelData
            readonly property color labelColor: ({
                    "selected": Theme.fasting,
                    "active": Theme.textOnFasting,
                    "inactive": Theme.muted,
                    "plain": Theme.text
                })[modelData.label] ?? Theme.text

            objectName: "CalendarDay" + index
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.touch
            implicitHeight: Theme.rowHeight + Theme.space
            text: modelData.spokenText
            Accessible.description: modelData.selected ? "Selected; tap again to edit" : ""
            color: ({
                    "active": Theme.fasting,
                    "selected": Theme.fastingSoft,
                    "inactive": Theme.line,
                    "plain": Theme.card
                })[modelData.body] ?? Theme.card
            borderColor: modelData.selected ? Theme.fasting : Theme.line
            onClicked: strip.picked(index)

            Rectangle {
                // The selected day's outline, thicker than the others' hairline.
                anchors.fill: parent
                visible: cell.modelData.selected
                radius: cell.radius
                color: Theme.clear
                border.color: Theme.fasting
                border.width: Theme.stroke
            }

            contentItem: ColumnLayout {
                spacing: 0

                Label {
                    objectName: "DayLabel"
                    Layout.alignment: Qt.AlignHCenter
                    text: cell.modelData.dayLabel
                    size: Theme.textSmall
                    weight: Font.DemiBold
                    color: cell.labelColor
                }
                Label {
                    objectName: "HourText"
                    Layout.alignment: Qt.AlignHCenter
                    text: cell.modelData.hourText
                    size: Theme.textLarge
                    weight: Font.Bold
                    color: cell.labelColor
                }
                Label {
                    objectName: "HrsLabel"
                    Layout.alignment: Qt.AlignHCenter
                    text: "hrs"
                    size: Theme.textSmall
                    color: cell.labelColor
                }
            }
        }
    }
}
