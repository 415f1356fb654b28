import QtQuick
import Kindora.Ui

// A date of the calendar, with a full dot for a log with food and a hollow one for a log without, and a frame for the
// first and the latest day.
Pressable {
    id: day

    required property var cell

    height: Theme.touch
    topInset: Theme.hairline
    bottomInset: Theme.hairline
    leftInset: Theme.hairline
    rightInset: Theme.hairline
    visible: cell.number > 0
    enabled: cell.available
    text: cell.name
    color: cell.selected ? Theme.accent : Theme.clear
    borderColor: cell.first || cell.latest ? Theme.accent : Theme.clear
    Accessible.description: cell.hasFood ? "Food logged" : cell.hasLog ? "No food" : "No log"

    Label {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.unit
        text: day.cell.number
        weight: day.cell.hasLog ? Font.DemiBold : Font.Normal
        color: day.cell.selected ? Theme.textOnAccent : day.enabled ? Theme.text : Theme.faint
    }
    LogDot {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - Theme.barThickness
        visible: day.cell.hasLog
        food: day.cell.hasFood
        accented: day.cell.selected
    }
}
