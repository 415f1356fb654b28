import QtQuick
import QtQuick.Dialogs

// The desktop's gallery: a file dialog.
Item {
    id: source

    required property url location
    property url result

    anchors.fill: parent
    Component.onCompleted: dialog.open()

    FileDialog {
        id: dialog
        title: "Choose a Picture"
        currentFolder: source.location
        nameFilters: ["Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)"]
        onAccepted: {
            source.result = selectedFile;
            source.enabled = false;
        }
        onRejected: source.enabled = false
    }
}
