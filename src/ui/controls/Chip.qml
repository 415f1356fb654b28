import QtQuick
import Kindora.Ui

// A small rounded choice, such as a filter.
Pressable {
    id: control

    property bool selected: false

    topInset: (Theme.touch - Theme.chipHeight) / 2
    bottomInset: topInset
    horizontalPadding: Theme.margin
    radius: Theme.chipHeight / 2
    color: selected ? Theme.accent : Theme.card
    borderColor: selected ? Theme.clear : Theme.line
    Accessible.checked: selected

    contentItem: Label {
        text: control.text
        weight: Font.Medium
        color: control.selected ? Theme.textOnAccent : Theme.text
        horizontalAlignment: Text.AlignHCenter
    }
}
