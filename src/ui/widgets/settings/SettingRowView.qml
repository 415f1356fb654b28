import QtQuick
import Kindora.Ui

// A settings row, for a card of rows; its object name is the setting's. A yes/no row ends in a switch.
ListRow {
    id: view

    required property SettingRow row
    readonly property bool isSwitch: row !== null && row.isSwitch

    objectName: row ? row.variableName : ""
    visible: row !== null && row.active
    text: row ? row.title : ""
    subtitle: row ? row.hint : ""
    value: row && !isSwitch ? row.valueText : ""
    Accessible.role: isSwitch ? Accessible.CheckBox : Accessible.Button
    Accessible.description: value || subtitle
    Accessible.checked: track.on
    onClicked: row.Tapped()

    Glyph {
        visible: !view.isSwitch
        name: view.isSwitch ? "" : view.row && view.row.toggles ? "chevrons-up-down" : "chevron-right"
        color: Theme.faint
    }
    SwitchTrack {
        id: track
        visible: view.isSwitch
        on: view.isSwitch && view.row.indicator.on
    }
}
