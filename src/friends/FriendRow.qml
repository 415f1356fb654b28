pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Friends

// A friend, the official account or an open request; a friend's row opens into their shared day.
Rectangle {
    id: card

    required property FriendCardButton row

    implicitHeight: content.implicitHeight
    radius: Theme.radius
    color: row.request ? Theme.accentSoft : Theme.card

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 0

        Pressable {
            objectName: "FriendCard"
            Layout.fillWidth: true
            implicitHeight: Math.max(Theme.rowHeight, texts.implicitHeight + 2 * Theme.space)
            radius: Theme.radius
            text: card.row.name
            Accessible.description: card.row.info
            onClicked: card.row.ShowFriendInfo()

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.unit
                spacing: Theme.space

                Rectangle {
                    implicitWidth: Theme.picture
                    implicitHeight: Theme.picture
                    radius: width / 2
                    color: card.row.request ? Theme.card : Theme.accentSoft

                    Picture {
                        objectName: "UserIconImage"
                        anchors.centerIn: parent
                        source: card.row.picture
                        size: Theme.pictureSmall
                    }
                    Glyph {
                        anchors.centerIn: parent
                        visible: String(card.row.picture) === ""
                        name: card.row.request ? "user-plus" : "user-round"
                        color: Theme.accent
                    }
                }
                ColumnLayout {
                    id: texts
                    Layout.fillWidth: true
                    spacing: Theme.stroke

                    Label {
                        objectName: "UserNameText"
                        Layout.fillWidth: true
                        text: card.row.name
                        weight: Font.Medium
                        wrap: true
                        maximumLineCount: 2
                    }
                    Label {
                        objectName: "UserInfoText"
                        Layout.fillWidth: true
                        text: card.row.info
                        size: Theme.textSmall
                        muted: true
                        wrap: true
                        maximumLineCount: 2
                    }
                }
                IconButton {
                    objectName: "RemoveFriendButton"
                    visible: card.row.removable
                    text: "Remove " + card.row.name
                    glyph: "user-minus"
                    glyphColor: Theme.muted
                    onClicked: card.row.RemoveFriendCard()
                }
                Glyph {
                    objectName: "ExpandedIcon"
                    Layout.rightMargin: Theme.spaceSmall
                    visible: !card.row.request
                    name: card.row.expanded ? "chevron-up" : "chevron-down"
                    color: Theme.faint
                }
            }
        }
        Repeater {
            model: card.row.expanded ? card.row.details : []

            RowLayout {
                id: detail

                required property var modelData

                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.bottomMargin: Theme.space
                spacing: Theme.space

                Glyph {
                    Layout.alignment: Qt.AlignTop
                    name: detail.modelData.glyph
                    color: Theme.accent
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Label {
                        visible: text !== ""
                        text: detail.modelData.value
                        size: Theme.textTitle
                        weight: Font.Bold
                    }
                    Label {
                        Layout.fillWidth: true
                        text: detail.modelData.title
                        weight: Font.Medium
                        wrap: true
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: detail.modelData.text
                        size: Theme.textSmall
                        muted: true
                        wrap: true
                    }
                }
            }
        }
        Button {
            objectName: "CustomFoodAccessBody"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.bottomMargin: Theme.margin
            visible: card.row.expanded && card.row.sharesFoods
            kind: Button.Secondary
            glyph: "chef-hat"
            text: card.row.official ? "See Recipes" : "See Shared Foods"
            onClicked: card.row.ShowCustomFoodPicker()
        }
    }
}
