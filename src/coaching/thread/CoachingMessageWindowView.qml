pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Pictures
import Kindora.Coaching

ScreenFrame {
    id: view

    required property CoachingMessageWindow screen
    readonly property MessageSystem thread: screen.thread
    readonly property real bubbleWidth: Math.min(list.width * 0.75, 420)

    title: "Your Coach"
    backVisible: screen.backUsable
    onBack: screen.BackToMenu()

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: Theme.spaceSmall
        spacing: Theme.spaceSmall

        Label {
            objectName: "OfflineText"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            visible: view.screen.offline
            text: "You are offline, so your messages cannot be shown. Connect to the internet and open this screen again."
            muted: true
            wrap: true
            horizontalAlignment: Text.AlignHCenter
        }
        EmptyState {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            visible: !view.screen.offline && list.count === 0
            picture: "speech-balloon"
            title: "No messages yet"
            text: "Write to your coach below. Your coach answers here and by text message."
        }
        ScrollList {
            id: list
            objectName: "MessageScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumWidth: Theme.contentWidth
            Layout.alignment: Qt.AlignHCenter
            model: view.thread
            spacing: Theme.unit
            reuseItems: false
            topMargin: Theme.spaceSmall
            bottomMargin: Theme.spaceSmall

            Connections {
                target: view.thread
                function onScrollToEnd() { list.positionViewAtEnd() }
            }

            delegate: Item {
                id: row

                required property int index
                required property int kind
                required property string text
                required property bool fromUser
                required property var picture
                required property bool placeholder

                width: ListView.view.width
                height: kind === MessageSystem.Date ? dateLabel.implicitHeight + Theme.space
                      : kind === MessageSystem.Time ? timeLabel.implicitHeight
                      : kind === MessageSystem.Text ? bubble.height : photo.height

                Label {
                    id: dateLabel
                    visible: row.kind === MessageSystem.Date
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    text: row.text
                    size: Theme.textSmall
                    muted: true
                }
                Label {
                    id: timeLabel
                    visible: row.kind === MessageSystem.Time
                    x: row.fromUser ? parent.width - width - Theme.margin : Theme.margin
                    text: row.text
                    size: Theme.textSmall
                    muted: true
                }
                Rectangle {
                    id: bubble
                    objectName: row.fromUser ? "SentMessage" : "ReceivedMessage"
                    visible: row.kind === MessageSystem.Text
                    x: row.fromUser ? parent.width - width - Theme.margin : Theme.margin
                    width: Math.min(body.implicitWidth, view.bubbleWidth) + 2 * Theme.space
                    height: body.implicitHeight + 2 * Theme.spaceSmall
                    radius: Theme.radius
                    color: row.fromUser ? Theme.accent : Theme.card
                    border.color: row.fromUser ? Theme.clear : Theme.line

                    Label {
                        id: body
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, view.bubbleWidth)
                        text: row.text.trim()
                        wrap: true
                        color: row.fromUser ? Theme.textOnAccent : Theme.text
                    }
                }
                Pressable {
                    id: photo
                    objectName: row.placeholder ? "PlaceholderImage" : "MessageImage"
                    visible: row.kind === MessageSystem.Picture
                    x: row.fromUser ? parent.width - width - Theme.margin : Theme.margin
                    width: view.bubbleWidth * 0.8
                    height: visible ? width / Math.max(0.3, shown.aspectRatio) : 0
                    radius: Theme.radius
                    Accessible.name: row.placeholder ? "Picture, tap to download" : "Picture, tap to enlarge"
                    onClicked: view.thread.TappedImage(row.index)

                    PictureView {
                        id: shown
                        anchors.fill: parent
                        image: row.picture
                    }
                    Glyph {
                        anchors.centerIn: parent
                        visible: row.placeholder
                        name: "download"
                        size: Theme.touch
                    }
                }
            }
        }
        Card {
            id: compose
            objectName: "InputHolderRect"
            Layout.fillWidth: true
            Layout.maximumWidth: Theme.contentWidth
            Layout.alignment: Qt.AlignHCenter
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            padding: Theme.spaceSmall

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceSmall

                IconButton {
                    objectName: "AddToMessageButton"
                    text: view.thread.hasPicture ? "Remove the picture" : "Add a picture"
                    glyph: view.thread.hasPicture ? "x" : "image"
                    enabled: view.thread.composeText === "" && !view.thread.sending
                             && (view.thread.hasPicture || view.thread.addPictureUsable)
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                    onClicked: view.thread.TappedMessageImageInput()
                }
                PictureView {
                    objectName: "SendImgPreviewDisplay"
                    visible: view.thread.hasPicture
                    image: view.thread.previewImage
                    Layout.preferredWidth: Theme.touch
                    Layout.preferredHeight: Theme.touch
                }
                Pressable {
                    objectName: "SendMessageInput"
                    Layout.fillWidth: true
                    implicitHeight: Math.max(Theme.touch, composeLabel.implicitHeight + Theme.space)
                    enabled: !view.thread.sending
                    radius: Theme.radiusSmall
                    color: Theme.background
                    Accessible.name: "Write a message"
                    onClicked: view.thread.EnterNewMessageInfo()

                    Label {
                        id: composeLabel
                        objectName: "SendMessageText"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.leftMargin: Theme.space
                        anchors.rightMargin: Theme.space
                        text: view.thread.composeText !== "" ? view.thread.composeText : view.thread.sendMessageText
                        muted: view.thread.composeText === ""
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        wrap: true
                    }
                }
                IconButton {
                    objectName: "SendMsgButton"
                    text: "Send"
                    glyph: "send"
                    glyphColor: Theme.accent
                    enabled: view.thread.sendUsable && (view.thread.composeText !== "" || view.thread.hasPicture)
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                    onClicked: view.thread.SendMessageToGrid()
                }
            }
        }
    }
}
