import QtQuick
import Kindora.Ui

// The dot under a date of the calendar, full for a log with food and hollow for one without; the legend shows it too.
Rectangle {
    property bool food: false
    property bool accented: false

    width: Theme.barThickness
    height: width
    radius: width / 2
    color: food ? border.color : Theme.clear
    border.color: accented ? Theme.textOnAccent : food ? Theme.success : Theme.muted
    border.width: Theme.hairline
}
