import QtQuick
import Kindora.Ui
import Kindora.FoodGrid

// In the gap over pulled-down tiles: a bar that grows with the pull, and what to do next.
Column {
    id: indicator

    required property RefreshGesture gesture

    objectName: "RefreshIconParent"
    spacing: Theme.unit + Theme.stroke

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        opacity: indicator.gesture.progress < 1 ? 0 : (1 + indicator.gesture.held) / 2
        spacing: Theme.unit

        Glyph {
            name: "refresh-cw"
            size: Theme.glyphSmall
            color: Theme.accent
        }
        Label {
            text: indicator.gesture.held < 1 ? "Hold to refresh" : "Release to refresh"
            size: Theme.textSmall
            weight: Font.Medium
            color: Theme.accent
        }
    }
    ProgressBar {
        width: 36 * Theme.unit
        height: Theme.unit
        value: indicator.gesture.progress
    }
}
