import QtQuick
import Kindora.Ui

// A settings row, for a card of rows; its object name is the setting's. A row of two labels ends in a switch.
ListRow {
    id: view

    required property SettingRow row
    readonly property bool toggles: row !== null && row.toggles

    objectName: row ? row.variableName : ""
    visible: row !== null && row.active
    text: row ? row.title : ""
    value: row ? row.valueText : ""
    Accessible.role: toggles ? Accessible.CheckBox : Accessible.Button
    Accessible.checked: track.on
    onClicked: row.Tapped()

    Glyph {
        visible: !view.toggles
        name: "chevron-right"
        color: Theme.faint
    }
    SwitchTrack {
        id: track
        visible: view.toggles
        on: view.toggles && view.row.indicator.on
    }
}
