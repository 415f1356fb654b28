import QtQuick
import QtQuick.Layouts
import QtMultimedia as Media
import Kindora.Ui
import Kindora.App

// The desktop's camera; the photo is written to `location`.
PictureSource {
    id: source

    readonly property string problem: devices.videoInputs.length === 0 ? "Connect a camera, or choose a picture from your files instead." : camera.errorString || capture.errorString

    title: "Camera"
    footer: Button {
        Layout.fillWidth: true
        text: "Take Picture"
        enabled: capture.readyForCapture
        onClicked: capture.captureToFile(source.location)
    }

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
            onImageSaved: source.finish(source.location)
        }
    }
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
}
