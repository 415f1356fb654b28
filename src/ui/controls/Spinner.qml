import QtQuick
import Kindora.Ui

// Turns while visible, to show that the app is busy.
Glyph {
    id: spinner

    property real degreesPerSecond: 360 * 1000 / Theme.spin

    name: "loader-circle"
    size: Theme.pictureSmall
    color: Theme.accent

    NumberAnimation on rotation {
        running: spinner.visible && spinner.degreesPerSecond !== 0
        from: 0
        to: 360 * Math.sign(spinner.degreesPerSecond)
        duration: 360 * 1000 / Math.max(Math.abs(spinner.degreesPerSecond), 1)
        loops: Animation.Infinite
    }
}
