import QtQuick
import Kindora.Ui
import Kindora.DayLog

// The day log's title: the day between its arrows. A tap on it opens the calendar.
Item {
    id: bar

    required property FoodLogWindow screen

    height: Theme.titleBarHeight + Theme.space

    IconButton {
        objectName: "PrevDayButton"
        anchors.verticalCenter: parent.verticalCenter
        text: "Previous day"
        glyph: "chevron-left"
        enabled: bar.screen.hasPreviousDay
        onClicked: bar.screen.DateBackward()
    }
    Pressable {
        objectName: "CalendarButton"
        anchors.centerIn: parent
        horizontalPadding: Theme.spaceSmall
        verticalPadding: Theme.unit
        text: "Calendar"
        onClicked: bar.screen.ChangeDate()

        contentItem: Column {
            spacing: Theme.stroke

            Label {
                objectName: "CurrentDayText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Day " + bar.screen.day
                size: Theme.textTitle
                weight: Font.Bold
            }
            Row {
                spacing: Theme.unit + Theme.stroke

                Glyph {
                    name: "calendar-days"
                    size: Theme.glyphSmall
                    color: Theme.accent
                }
                Label {
                    objectName: "CurrentDateText"
                    height: Theme.glyphSmall
                    text: bar.screen.dateText
                    size: Theme.textSmall
                    weight: Font.DemiBold
                    color: Theme.accent
                }
                Label {
                    objectName: "LatestDateText"
                    height: Theme.glyphSmall
                    text: bar.screen.weekdayText
                    size: Theme.textSmall
                    muted: true
                }
            }
        }
    }
    IconButton {
        objectName: "NextDayButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: "Next day"
        glyph: "chevron-right"
        onClicked: bar.screen.DateForward()
    }
}
