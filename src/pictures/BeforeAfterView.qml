import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Pictures

ScreenFrame {
    id: view

    required property BeforeAfter screen

    // A text of the composed picture; tapping it edits it.
    component EditableText: Pressable {
        id: editable

        property int size: Theme.textBody
        property bool strong: false

        Layout.fillWidth: true
        implicitHeight: Math.max(Theme.touch, implicitContentHeight)
        contentItem: Label {
            text: editable.text
            size: editable.size
            weight: editable.strong ? Font.Bold : Font.Normal
            wrap: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    // One side: its picture, or a button that adds one, and its two texts.
    component Side: ColumnLayout {
        id: side

        property bool before
        property real pictureHeight
        property bool capturing
        property var image

        signal pick
        signal remove
        signal editDay
        signal editWeight

        property string dayText
        property string weightText
        property bool empty: true

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: Theme.unit

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: side.pictureHeight
            radius: Theme.radiusSmall
            color: Theme.background
            clip: true

            PictureView {
                objectName: side.before ? "LeftImage" : "RightImage"
                anchors.fill: parent
                image: side.image
                visible: !side.empty
                Accessible.role: Accessible.Graphic
                Accessible.name: side.before ? "Before picture" : "After picture"
            }
            IconButton {
                objectName: side.before ? "RemoveLeftButton" : "RemoveRightButton"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.unit
                visible: !side.empty && !side.capturing
                color: Theme.card
                text: side.before ? "Remove Before Picture" : "Remove After Picture"
                glyph: "x"
                onClicked: side.remove()
            }
            Button {
                objectName: side.before ? "LeftPicButton" : "RightPicButton"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spaceSmall
                visible: side.empty
                kind: Button.Secondary
                compact: true
                glyph: "image-plus"
                text: "Add"
                Accessible.name: side.before ? "Add Before Picture" : "Add After Picture"
                onClicked: side.pick()
            }
        }
        EditableText {
            objectName: side.before ? "LeftTextDay" : "RightTextDay"
            text: side.dayText
            strong: true
            onClicked: side.editDay()
        }
        EditableText {
            objectName: side.before ? "LeftTextWeight" : "RightTextWeight"
            text: side.weightText
            onClicked: side.editWeight()
        }
    }

    title: "Before/After"
    onBack: screen.PopFromStack()

    actions: IconButton {
        objectName: "ShareButton"
        text: "Share"
        glyph: "share-2"
        onClicked: view.screen.ShareImage(0)
    }

    ScrollColumn {
        anchors.fill: parent

        Rectangle {
            id: renderWindow
            objectName: "RenderWindow"
            Layout.fillWidth: true
            Layout.maximumWidth: Theme.contentWidth
            Layout.alignment: Qt.AlignHCenter
            implicitHeight: composition.implicitHeight + 2 * Theme.margin
            radius: Theme.radius
            color: Theme.card
            Component.onCompleted: view.screen.renderWindow = renderWindow

            ColumnLayout {
                id: composition
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: Theme.spaceSmall

                EditableText {
                    objectName: "UserText"
                    text: view.screen.userText
                    size: Theme.textTitle
                    strong: true
                    onClicked: view.screen.ChangeUserText()
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.space

                    Side {
                        before: true
                        // Portrait, as progress pictures are.
                        pictureHeight: (composition.width - Theme.space) / 2 * 4 / 3
                        capturing: view.screen.capturing
                        image: view.screen.leftImage
                        dayText: view.screen.leftTextDay
                        weightText: view.screen.leftTextWeight
                        empty: view.screen.leftPicButton
                        onPick: view.screen.PickLeftImage()
                        onRemove: view.screen.RemovePicRequest(true)
                        onEditDay: view.screen.ChangeLeftText()
                        onEditWeight: view.screen.ChangeLeftWeightText()
                    }
                    Side {
                        before: false
                        pictureHeight: (composition.width - Theme.space) / 2 * 4 / 3
                        capturing: view.screen.capturing
                        image: view.screen.rightImage
                        dayText: view.screen.rightTextDay
                        weightText: view.screen.rightTextWeight
                        empty: view.screen.rightPicButton
                        onPick: view.screen.PickRightImage()
                        onRemove: view.screen.RemovePicRequest(false)
                        onEditDay: view.screen.ChangeRightText()
                        onEditWeight: view.screen.ChangeRightWeightText()
                    }
                }
            }
        }
        Label {
            Layout.fillWidth: true
            text: "Tap a text to change it."
            muted: true
            size: Theme.textSmall
            horizontalAlignment: Text.AlignHCenter
        }
    }

    footer: Button {
        objectName: "SaveImageButton"
        Layout.fillWidth: true
        text: "Save to Gallery"
        glyph: "download"
        onClicked: view.screen.SaveImage(false)
    }
}
