import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Friends
import Kindora.Shell

// The profile screen of a signed-in user: their card, their friends and the account's settings. Two columns put the
// card and the settings beside the friends.
GridLayout {
    id: panel

    required property UserProfileWindow screen
    required property Flickable flickable
    property bool wide: false
    readonly property ProfileCard card: screen.card

    columns: wide ? 2 : 1
    columnSpacing: Theme.space
    rowSpacing: Theme.space

    Card {
        Layout.row: 0
        Layout.column: 0
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        spacing: Theme.unit

        Pressable {
            objectName: "UserProfileIcon"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.spaceSmall
            implicitWidth: Theme.pictureLarge
            implicitHeight: Theme.pictureLarge
            radius: Theme.spaceLarge
            color: Theme.accentSoft
            text: "Change Picture"
            onClicked: panel.screen.ChangeUserProfileIcon()

            Picture {
                id: picture
                anchors.centerIn: parent
                source: panel.card.icon
                size: Theme.pictureLarge - Theme.spaceLarge
            }
            Glyph {
                anchors.centerIn: parent
                visible: String(picture.source) === ""
                name: "user-round"
                size: Theme.picture
                color: Theme.accent
            }
            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: -Theme.unit
                width: Theme.pictureSmall
                height: width
                radius: width / 2
                color: Theme.accent
                border.color: Theme.card
                border.width: Theme.stroke

                Glyph {
                    anchors.centerIn: parent
                    name: "pencil"
                    size: Theme.glyphSmall
                    color: Theme.textOnAccent
                }
            }
        }
        AccountText {
            objectName: "UserProfileNameText"
            heading: true
            maximumLineCount: 2
            text: panel.card.name
        }
        AccountText {
            objectName: "UserProfileEmailText"
            maximumLineCount: 2
            text: panel.card.email
        }
    }
    FriendsSection {
        Layout.row: panel.wide ? 0 : 1
        Layout.column: panel.wide ? 1 : 0
        Layout.rowSpan: panel.wide ? 3 : 1
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        friends: panel.screen.friends
        flickable: panel.flickable
    }
    ColumnLayout {
        objectName: "ProfileSettingsPanel"
        Layout.row: panel.wide ? 1 : 2
        Layout.column: 0
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        visible: panel.screen.settingsShown
        spacing: Theme.space

        SectionTitle {
            text: "Account"
        }
        Card {
            padding: 0
            spacing: 0

            ListRow {
                objectName: "ChangeNameButton"
                text: "Change Name"
                glyph: "user-round"
                chevron: true
                onClicked: panel.screen.ChangeFullName()
            }
            ListRow {
                objectName: "ChangeEmailProfButton"
                text: "Change Email"
                glyph: "mail"
                chevron: true
                divider: true
                onClicked: panel.screen.ChangeUserName()
            }
            ListRow {
                objectName: "ChangePasswordProfButton"
                text: "Change Password"
                glyph: "lock-keyhole"
                chevron: true
                divider: true
                onClicked: panel.screen.ChangePassword()
            }
        }
        LeaveAccountCard {
            flows: panel.screen.account
        }
    }
    // Takes what the friends leave beside the card and the settings, so that those two keep together.
    Item {
        Layout.row: 2
        Layout.column: 0
        Layout.fillHeight: true
        visible: panel.wide
    }
}
