import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Pictures

ScreenFrame {
    id: view

    required property SelfieWindow screen

    title: "Progress Picture"
    onBack: screen.PopFromStack()

    actions: IconButton {
        objectName: "SaveToDeviceButton"
        visible: view.screen.rotationButtons
        text: "Save to Gallery"
        glyph: "download"
        onClicked: view.screen.SaveToDevice()
    }

    Rectangle {
        id: previewPanel
        objectName: "PreviewPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spaceSmall
        width: Math.min(parent.width - 2 * Theme.margin, Theme.contentWidth)
        height: controlPanel.y - y - Theme.space
        radius: Theme.radius
        color: Theme.card
        clip: true

        PictureView {
            id: preview
            objectName: "PreviewImage"
            anchors.fill: parent
            anchors.margins: Theme.spaceSmall
            image: view.screen.preview
            visible: !view.screen.noSelfiePreview
            Accessible.role: Accessible.Graphic
            Accessible.name: "Progress picture"
        }
        EmptyState {
            objectName: "NoSelfiePreview"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            visible: view.screen.noSelfiePreview
            picture: "camera"
            title: "No picture yet"
            text: "Take a progress picture or pick one from your gallery. It is kept enciphered with your day."

            Button {
                objectName: "AddPictureButton"
                Layout.alignment: Qt.AlignHCenter
                kind: Button.Secondary
                glyph: "camera"
                text: "Add a Picture"
                onClicked: view.screen.PromptForPicture()
            }
        }
    }

    RowLayout {
        id: controlPanel
        objectName: "ControlPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        // A very tall screen keeps the controls within reach of the thumb.
        y: parent.height - height - (view.screen.raisedControlPanel ? 55 : 0)
        width: previewPanel.width
        height: view.screen.rotationButtons ? Theme.touch : 0
        visible: view.screen.rotationButtons
        spacing: Theme.spaceSmall

        IconButton {
            objectName: "RotateLeftButton"
            Layout.preferredWidth: Theme.touch
            Layout.preferredHeight: Theme.touch
            text: "Turn Left"
            glyph: "rotate-ccw"
            onClicked: view.screen.RotateLeft()
        }
        IconButton {
            objectName: "RotateRightButton"
            Layout.preferredWidth: Theme.touch
            Layout.preferredHeight: Theme.touch
            text: "Turn Right"
            glyph: "rotate-cw"
            onClicked: view.screen.RotateRight()
        }
        Item {
            Layout.fillWidth: true
        }
        IconButton {
            objectName: "RetakeButton"
            Layout.preferredWidth: Theme.touch
            Layout.preferredHeight: Theme.touch
            text: "Delete Picture"
            glyph: "trash-2"
            glyphColor: Theme.danger
            onClicked: view.screen.RetakeImage()
        }
    }

    footer: Button {
        objectName: "ApproveButton"
        Layout.fillWidth: true
        visible: view.screen.rotationButtons
        enabled: !view.screen.noSelfiePreview
        text: "Save Selfie"
        onClicked: view.screen.ApproveImage()
    }
}
