import QtQuick
import Kindora.Ui

// The groups of a settings screen in one column, or on a wide screen in two, each no wider than a phone's, with whole
// groups in each. While `leadingShown`, the file that `leading` names stands above the groups, at the top of the first
// column, with the screen as its `screen`.
Item {
    id: columns

    required property SettingsScreen screen
    property url leading
    property bool leadingShown: false
    // Follows the width, both ways.
    readonly property bool wide: width >= 2 * Theme.contentWidth + Theme.space + 2 * Theme.margin
    // How wide the rows stand, for a title bar over them.
    readonly property int rowsWidth: wide ? 2 * Theme.contentWidth + Theme.space : Theme.contentWidth

    SettingsList {
        objectName: "AppSettingsGrid"
        anchors.fill: parent
        visible: !columns.wide
        screen: columns.screen
        leading: columns.leading
        leadingShown: columns.leadingShown && !columns.wide
        model: columns.wide ? null : columns.screen.rows
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, columns.rowsWidth + 2 * Theme.margin)
        height: parent.height
        visible: columns.wide

        SettingsList {
            objectName: "FirstSettingsColumn"
            width: parent.width / 2
            height: parent.height
            screen: columns.screen
            leading: columns.leading
            leadingShown: columns.leadingShown && columns.wide
            model: columns.wide ? columns.screen.firstColumn : null
        }
        SettingsList {
            objectName: "SecondSettingsColumn"
            width: parent.width / 2
            height: parent.height
            model: columns.wide ? columns.screen.secondColumn : null
        }
    }
}
