import QtQuick
import Kindora.Ui
import Kindora.Diet

ScreenFrame {
    id: view

    required property GridTutorial screen

    title: "The Food Grid"
    onBack: screen.PopFromStack()

    ScrollColumn {
        anchors.fill: parent

        Card {
            Label {
                text: "Day 12"
                size: Theme.textTitle
                weight: Font.Bold
                color: Theme.accent
            }
            SampleTotals {}
        }
        ListRow {
            visible: !view.screen.dayTutorial
            color: Theme.card
            glyph: "calendar-days"
            text: "What is the day number?"
            chevron: true
            onClicked: view.screen.ShowDayTutorial()
        }
        HelpPoint {
            objectName: "DayTutorial"
            visible: view.screen.dayTutorial
            picture: "spiral-calendar"
            heading: "Your day"
            text: "Foods are logged to the day at the top of the grid. Tap it to start the next day, or to come back to today from an earlier one."
        }
        ListRow {
            visible: !view.screen.calorieTutorial
            color: Theme.card
            glyph: "flame"
            text: "What is the big number?"
            chevron: true
            onClicked: view.screen.ShowCalorieTutorial()
        }
        HelpPoint {
            objectName: "CalorieTutorial"
            visible: view.screen.calorieTutorial
            picture: "fire"
            heading: "Your calories"
            text: "It is what is left of the day's calorie goal. Tap it to see what you have eaten instead. It turns red when you are over."
        }
    }
}
