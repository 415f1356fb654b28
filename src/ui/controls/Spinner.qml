import QtQuick
import Kindora.Ui

// Turns while visible, to show that the app is busy.
Glyph {
    id: spinner

    name: "loader-circle"
    size: Theme.pictureSmall
    color: Theme.accent

    NumberAnimation on rotation {
        running: spinner.visible
        from: 0
        to: 360
        duration: Theme.spin
        loops: Animation.Infinite
    }
}
