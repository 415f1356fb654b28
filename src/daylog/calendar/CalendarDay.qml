import QtQuick
import Kindora.Ui

// A date of the calendar, with a full dot for a log with food and a hollow one for a log without.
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
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - Theme.barThickness
        width: Theme.barThickness
        height: width
        radius: width / 2
        visible: day.cell.hasLog
        color: day.cell.hasFood ? border.color : Theme.clear
        border.color: day.cell.selected ? Theme.textOnAccent : day.cell.hasFood ? Theme.success : Theme.muted
    }
}
