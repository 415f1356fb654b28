import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Friends
import Kindora.Shell

// The profile screen of a signed-in user: their card, and the account's settings.
ColumnLayout {
    id: panel

    required property UserProfileWindow screen
    required property Flickable flickable
    readonly property ProfileCard card: screen.card

    spacing: Theme.space

    Card {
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
        Layout.fillWidth: true
        friends: panel.screen.friends
        flickable: panel.flickable
    }
    ColumnLayout {
        objectName: "ProfileSettingsPanel"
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
}
