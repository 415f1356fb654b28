import QtQuick
import Kindora.Ui

// The switch of a category. Its filter is a Chip that is `visible: control.filterAvailable` and `selected: control.selected`.
Button {
    required property CategoryDropdownButton control

    kind: control.filterAvailable ? Button.Secondary : Button.Plain
    compact: true
    glyph: control.filterAvailable ? "check" : "plus"
    text: control.myDropFilter
    Accessible.role: Accessible.CheckBox
    Accessible.checked: control.filterAvailable
    onClicked: control.Clicked()
}
