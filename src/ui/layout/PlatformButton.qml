import Kindora.Ui

// A button that is hidden unless it is switched on for the platform that the app follows.
Button {
    property bool androidActive: false

    visible: androidActive
}
