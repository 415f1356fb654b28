pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Diet

ScreenFrame {
    id: view

    required property SettingsScreen screen
    readonly property bool wide: width >= 2 * Theme.contentWidth + Theme.space + 2 * Theme.margin

    title: screen.titleText
    maximumWidth: wide ? 2 * Theme.contentWidth + Theme.space : Theme.contentWidth
    titleBarVisible: screen.titleBarShown
    onBack: screen.PopFromStack()
    footer: Button {
        objectName: "DoneButton"
        Layout.fillWidth: true
        visible: !view.screen.titleBarShown
        text: "Done"
        onClicked: view.screen.Cancel()
    }

    Label {
        id: heading
        objectName: "TitleText"
        x: Math.round((parent.width - width) / 2)
        width: Math.min(parent.width - 2 * Theme.margin, Theme.contentWidth)
        visible: !view.screen.titleBarShown
        height: visible ? implicitHeight : 0
        topPadding: Theme.spaceLarge
        bottomPadding: Theme.margin
        size: Theme.textLarge
        weight: Font.Bold
        wrap: true
        horizontalAlignment: Text.AlignHCenter
        text: view.screen.titleText
        Accessible.role: Accessible.Heading
    }
    // One setting: its group's heading above the first row, its note below the last, the group's card around them.
    component SettingEntry: Item {
        id: entry

        required property int index
        required property SettingRow setting
        required property string heading
        required property string note
        required property bool last
        readonly property bool first: heading !== ""
        property ListView list

        width: list.width
        height: column.height

        Column {
            id: column
            x: Math.round((entry.width - width) / 2)
            width: Math.min(entry.width - 2 * Theme.margin, Theme.contentWidth)

            SectionTitle {
                visible: entry.first
                topPadding: entry.index === 0 ? Theme.unit : Theme.margin + Theme.unit
                bottomPadding: Theme.spaceSmall
                text: entry.heading
            }
            Rectangle {
                width: parent.width
                height: rowView.height
                radius: entry.first || entry.last ? Theme.radius : 0
                color: Theme.card

                // Squares off the side on which the group's card goes on.
                Rectangle {
                    y: entry.first ? parent.height - height : 0
                    width: parent.width
                    height: Theme.radius
                    visible: entry.first !== entry.last
                    color: Theme.card
                }
                SettingRowView {
                    id: rowView
                    width: parent.width
                    row: entry.setting
                    divider: !entry.first
                    onVisualFocusChanged: if (visualFocus)
                        entry.list.positionViewAtIndex(entry.index, ListView.Contain)
                }
            }
            Label {
                width: parent.width
                visible: entry.note !== ""
                topPadding: Theme.spaceSmall
                leftPadding: Theme.unit
                text: entry.note
                size: Theme.textSmall
                muted: true
                wrap: true
            }
        }
    }
    component SettingsList: ScrollList {
        id: settingsList
        bottomMargin: Theme.margin
        // Only the rows in sight are made for the first frame. The others follow and stay, so that Tab meets all in order.
        cacheBuffer: 2 * count * Theme.rowHeight
        delegate: Component {
            SettingEntry {
                list: settingsList
            }
        }
    }

    SettingsList {
        objectName: "AppSettingsGrid"
        anchors.fill: parent
        anchors.topMargin: heading.height
        visible: !view.wide
        model: view.wide ? null : view.screen.rows
    }
    // On a wide screen the groups stand in two columns, each no wider than a phone's.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: heading.height
        width: Math.min(parent.width, 2 * Theme.contentWidth + Theme.space + 2 * Theme.margin)
        visible: view.wide

        SettingsList {
            objectName: "FirstSettingsColumn"
            width: parent.width / 2
            height: parent.height
            model: view.wide ? view.screen.firstColumn : null
        }
        SettingsList {
            objectName: "SecondSettingsColumn"
            width: parent.width / 2
            height: parent.height
            model: view.wide ? view.screen.secondColumn : null
        }
    }
}
