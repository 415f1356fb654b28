import QtQuick
import QtQuick.Layouts
import QtMultimedia as Media
import Kindora.Ui

// The desktop's camera: a viewfinder over the whole window.
FocusScope {
    id: source

    required property url location
    property url result
    readonly property string problem: devices.videoInputs.length === 0 ? "Connect a camera, or choose a picture from your files instead." : camera.errorString || capture.errorString

    anchors.fill: parent
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: enabled = false

    Media.MediaDevices {
        id: devices
    }
    Media.CaptureSession {
        videoOutput: viewfinder
        camera: Media.Camera {
            id: camera
            active: devices.videoInputs.length > 0
        }
        imageCapture: Media.ImageCapture {
            id: capture
            onImageSaved: {
                source.result = source.location;
                source.enabled = false;
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
    ScreenFrame {
        anchors.fill: parent
        title: "Camera"
        onBack: source.enabled = false

        Media.VideoOutput {
            id: viewfinder
            anchors.fill: parent
            visible: source.problem === ""
        }
        EmptyState {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.spaceLarge, Theme.dialogWidth)
            visible: source.problem !== ""
            picture: "camera"
            title: "No camera available"
            text: source.problem
        }

        footer: Button {
            Layout.fillWidth: true
            text: "Take Picture"
            enabled: capture.readyForCapture
            onClicked: capture.captureToFile(source.location)
        }
    }
}
