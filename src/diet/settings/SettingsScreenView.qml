pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Diet

ScreenFrame {
    id: view

    required property SettingsScreen screen

    title: screen.titleText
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
    ScrollList {
        id: list
        objectName: "AppSettingsGrid"
        anchors.fill: parent
        anchors.topMargin: heading.height
        bottomMargin: Theme.margin
        model: view.screen.rows
        // Only the rows in sight are made for the first frame. The others follow and stay, so that Tab meets all in order.
        cacheBuffer: 2 * count * Theme.rowHeight

        delegate: Item {
            id: entry

            required property int index
            required property SettingRow setting
            required property string heading
            required property string note
            required property bool last
            readonly property bool first: heading !== ""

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
                            list.positionViewAtIndex(entry.index, ListView.Contain)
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
    }
}
