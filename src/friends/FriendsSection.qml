pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Friends

// The friends of an e-mail account on the profile screen: friends first, then open requests. Pulling the screen down
// past its top and holding it there refreshes them.
ColumnLayout {
    id: section

    required property FriendsList friends
    // The screen's scroll view, whose pull the refresh follows.
    required property Flickable flickable

    spacing: Theme.space

    Connections {
        target: section.flickable

        function onContentYChanged() {
            section.friends.CheckRefresh(-section.flickable.contentY / Theme.rowHeight);
        }
    }
    Connections {
        target: section.friends

        function onScrollReset() {
            section.flickable.contentY = 0;
        }
    }

    Column {
        objectName: "RefreshIconParent"
        Layout.alignment: Qt.AlignHCenter
        visible: section.friends.refreshShown && (section.friends.refreshArmed || section.friends.refreshProgress > 0)
        spacing: Theme.unit

        Glyph {
            objectName: "RefreshIconImage"
            anchors.horizontalCenter: parent.horizontalCenter
            name: "refresh-cw"
            color: Theme.accent
            opacity: section.friends.refreshArmed ? 1 : section.friends.refreshProgress
            rotation: 360 * (section.friends.refreshArmed ? 1 : section.friends.refreshProgress)
        }
        Label {
            objectName: "RefreshIconText"
            text: section.friends.refreshArmed ? "Hold, then let go to refresh" : "Pull down to refresh"
            size: Theme.textSmall
            muted: true
            opacity: section.friends.refreshArmed ? 1 : section.friends.refreshProgress
        }
    }
    RowLayout {
        Layout.fillWidth: true

        SectionTitle {
            text: "Friends"
        }
        Button {
            objectName: "AddFriendButton"
            visible: section.friends.addShown
            kind: Button.Plain
            glyph: "user-plus"
            text: "Add Friend"
            onClicked: section.friends.AddFriend()
        }
    }
    Label {
        objectName: "RefreshFailedText"
        Layout.fillWidth: true
        visible: section.friends.refreshFailed
        text: "Your friends could not be refreshed just now. Pull the list down to try again."
        muted: true
        wrap: true
    }
    Card {
        objectName: "LoadingItems"
        visible: section.friends.loading

        Spinner {
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            Layout.fillWidth: true
            text: "Loading your friends..."
            muted: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Card {
        visible: section.friends.noFriendsShown

        EmptyState {
            objectName: "NoFriendsText"
            Layout.fillWidth: true
            picture: section.friends.addShown ? "busts-in-silhouette" : "cloud"
            title: section.friends.addShown ? "No friends yet" : "You are offline"
            text: section.friends.noFriendsText
        }
    }
    Repeater {
        model: section.friends.rows

        FriendRow {
            Layout.fillWidth: true
        }
    }
}
