import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Pictures
import Kindora.Ildrun

ScreenFrame {
    id: view

    required property ComparisonScreen screen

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
        property int turn

        signal pick
        signal remove
        signal rotate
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
                readonly property bool across: side.turn % 180 !== 0

                objectName: side.before ? "LeftImage" : "RightImage"
                anchors.centerIn: parent
                width: across ? parent.height : parent.width
                height: across ? parent.width : parent.height
                rotation: -side.turn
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
            IconButton {
                objectName: side.before ? "RotateLeftButton" : "RotateRightButton"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: Theme.unit
                visible: !side.empty && !side.capturing
                color: Theme.card
                text: side.before ? "Turn Before Picture" : "Turn After Picture"
                glyph: "rotate-ccw"
                onClicked: side.rotate()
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
            objectName: side.before ? "LeftText" : "RightText"
            text: side.dayText
            strong: true
            onClicked: side.editDay()
        }
        EditableText {
            objectName: side.before ? "LeftWeightText" : "RightWeightText"
            text: side.weightText
            onClicked: side.editWeight()
        }
    }

    title: "Before/After"
    onBack: screen.PopFromStack()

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
                        turn: view.screen.leftRotation
                        dayText: view.screen.leftText
                        weightText: view.screen.leftWeightText
                        empty: view.screen.leftPicButton
                        onPick: view.screen.PickLeftImage()
                        onRemove: view.screen.RemoveImageActivate(true)
                        onRotate: view.screen.RotatePhotoTexture(true)
                        onEditDay: view.screen.ChangeLeftText()
                        onEditWeight: view.screen.ChangeLeftWeightText()
                    }
                    Side {
                        before: false
                        pictureHeight: (composition.width - Theme.space) / 2 * 4 / 3
                        capturing: view.screen.capturing
                        image: view.screen.rightImage
                        turn: view.screen.rightRotation
                        dayText: view.screen.rightText
                        weightText: view.screen.rightWeightText
                        empty: view.screen.rightPicButton
                        onPick: view.screen.PickRightImage()
                        onRemove: view.screen.RemoveImageActivate(false)
                        onRotate: view.screen.RotatePhotoTexture(false)
                        onEditDay: view.screen.ChangeRightText()
                        onEditWeight: view.screen.ChangeRightWeightText()
                    }
                }
            }
        }
        Label {
            Layout.fillWidth: true
            text: view.screen.hasFast ? "Tap a text to change it. The photos stay with your latest fast."
                                      : "Tap a text to change it. Start a fast to keep the photos with it."
            muted: true
            wrap: true
            size: Theme.textSmall
            horizontalAlignment: Text.AlignHCenter
        }
    }

    footer: Button {
        objectName: "SaveImageButton"
        Layout.fillWidth: true
        text: "Save to Gallery"
        glyph: "download"
        onClicked: view.screen.SaveImage()
    }
}
