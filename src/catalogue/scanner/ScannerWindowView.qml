import QtQuick
import QtQuick.Layouts
import QtMultimedia as Media
import Kindora.Ui
import Kindora.Catalogue

// What the camera sees, with a frame to hold the code in; below it, the ways to give the code without the camera.
ScreenFrame {
    id: view

    required property ScannerWindow screen

    title: "Scan Barcode"
    onBack: screen.PopFromStack()
    actions: IconButton {
        objectName: "HelpButton"
        text: view.screen.helpShown ? "Hide Help" : "Help"
        glyph: "circle-help"
        filled: view.screen.helpShown
        onClicked: view.screen.ToggleHelp()
    }
    footer: GridLayout {
        Layout.fillWidth: true
        // A narrow window stacks the two buttons rather than cut their captions.
        columns: width >= 2 * Math.max(manualEntry.implicitWidth, choosePicture.implicitWidth) + columnSpacing ? 2 : 1
        columnSpacing: Theme.spaceSmall
        rowSpacing: Theme.spaceSmall

        Button {
            id: manualEntry
            objectName: "ManualEntryButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            kind: view.screen.cameraShown ? Button.Secondary : Button.Primary
            glyph: "keyboard"
            text: "Enter Code"
            onClicked: view.screen.ManuallyEnterCode()
        }
        Button {
            id: choosePicture
            objectName: "ChoosePictureButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            kind: Button.Secondary
            glyph: "image"
            text: "From Photo"
            onClicked: view.screen.ChoosePicture()
        }
    }

    ColumnLayout {
        x: (parent.width - width) / 2
        y: Theme.spaceSmall
        width: Math.min(parent.width - 2 * Theme.margin, Theme.contentWidth)
        height: parent.height - y - Theme.spaceSmall
        spacing: Theme.space

        Card {
            objectName: "HelpPanel"
            visible: view.screen.helpShown
            spacing: Theme.spaceSmall

            Label {
                Layout.fillWidth: true
                size: Theme.textLarge
                weight: Font.DemiBold
                text: "How to scan"
                Accessible.role: Accessible.Heading
            }
            Label {
                Layout.fillWidth: true
                wrap: true
                muted: true
                text: "Hold the package so that its barcode lies inside the frame, a hand's width from the camera. It is read as soon as it is sharp.\n\nWithout a camera, type the digits under the bars, or choose a photo of them.\n\nA food you scanned before opens at once; a new one is looked up in our food catalogue."
            }
        }
        Rectangle {
            objectName: "Viewfinder"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 30 * Theme.unit
            // A tablet gets a frame of a phone's proportions, not a stretched one.
            Layout.maximumHeight: width * 1.25
            Layout.alignment: Qt.AlignVCenter
            radius: Theme.radius
            color: Theme.card
            clip: true

            Media.VideoOutput {
                anchors.fill: parent
                visible: view.screen.cameraShown
                fillMode: Media.VideoOutput.PreserveAspectCrop
                Accessible.role: Accessible.Animation
                Accessible.name: "Camera"
                Component.onCompleted: view.screen.ShowPreviewOn(videoSink)
            }
            Rectangle {
                id: scanFrame
                objectName: "ScanFrame"
                anchors.centerIn: parent
                width: parent.width * 0.75
                height: Math.min(parent.height * 0.5, width * 0.6)
                visible: view.screen.cameraShown
                radius: Theme.radiusSmall
                color: Theme.clear
                border.color: Theme.accent
                border.width: Theme.stroke
            }
            Label {
                objectName: "ScanHint"
                anchors.top: scanFrame.bottom
                anchors.topMargin: Theme.space
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 2 * Theme.space
                horizontalAlignment: Text.AlignHCenter
                wrap: true
                muted: true
                visible: view.screen.cameraShown
                text: view.screen.searchText || "Hold the barcode inside the frame."
            }
            EmptyState {
                objectName: "NoCamera"
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.spaceLarge, Theme.dialogWidth)
                visible: !view.screen.cameraShown
                // Without room for it, the picture is left out.
                picture: parent.height < 60 * Theme.unit ? "" : "camera"
                title: view.screen.cameraProblemTitle
                text: view.screen.cameraProblem
            }
        }
    }
}
