import QtQuick
import Kindora.Ui
import Kindora.FoodGrid

// The day's number and date, which lead to the next day, and its goal, which leads to the choice of goals.
Item {
    id: bar

    required property FoodGrid screen
    readonly property GridHeader header: screen.header

    implicitHeight: Theme.titleBarHeight - Theme.unit

    Pressable {
        id: dayButton
        objectName: "DayButton"
        x: -horizontalPadding
        y: Theme.unit + Theme.stroke
        horizontalPadding: Theme.spaceSmall
        text: dayText.text
        Accessible.description: bar.header.tense === GridHeader.Past ? "Go to today" : "Start a new day"
        onClicked: bar.screen.day.ForceNewDay()

        contentItem: Item { // qmllint disable deferred-property-id
            implicitWidth: dateText.x + dateText.width

            Label {
                id: dayText
                objectName: "DayText"
                anchors.verticalCenter: parent.verticalCenter
                text: "Day " + bar.header.day
                size: Theme.textTitle
                weight: Font.Bold
                color: [Theme.danger, Theme.accent, Theme.muted][bar.header.tense]
            }
            Label {
                id: dateText
                objectName: "DateField"
                x: dayText.width + Theme.space
                anchors.baseline: dayText.baseline
                text: bar.header.date
                size: Theme.textSmall
                muted: true
            }
        }
    }
    Pressable {
        objectName: "MyGoalsButton"
        x: bar.width - width + Theme.unit
        y: dayButton.y
        width: Math.min(implicitWidth, bar.width - dayButton.width + Theme.spaceSmall)
        horizontalPadding: Theme.spaceSmall
        text: bar.header.goalName
        Accessible.description: "Choose the goal for this day"
        onClicked: bar.screen.day.ShowGoals()

        contentItem: Item { // qmllint disable deferred-property-id
            implicitWidth: Math.ceil(goalText.implicitWidth) + chevron.width + Theme.unit

            Label {
                id: goalText
                objectName: "MyGoalsButtonText"
                width: chevron.x - Theme.unit
                height: parent.height
                text: bar.header.goalName
                weight: Font.Medium
            }
            Glyph {
                id: chevron
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-down"
            }
        }
    }
}
