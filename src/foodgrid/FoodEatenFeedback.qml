import QtQuick
import Kindora.Ui

// Confirms a logged food: its picture and amount rise from where it was picked, then shrink into the day log's button.
Item {
    id: effect

    required property url picture
    required property string text
    required property point start
    required property point end
    readonly property int flyDuration: 2 * Theme.slow
    readonly property int foodLogDuration: 4 * Theme.slow

    objectName: "FoodEatenFeedback"
    x: start.x
    y: start.y
    z: Infinity
    scale: 0

    Picture {
        anchors.centerIn: parent
        source: effect.picture
        size: Theme.rowHeight
    }
    Rectangle {
        x: -width / 2
        y: Theme.pictureSmall
        width: amount.width + Theme.margin
        height: Theme.spaceLarge
        radius: height / 2
        color: Theme.accent

        Label {
            id: amount
            objectName: "FoodName"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, Theme.pictureLarge)
            text: effect.text
            size: Theme.textSmall
            weight: Font.Bold
            color: Theme.textOnAccent
        }
    }
    SequentialAnimation {
        running: true
        onFinished: effect.destroy()

        ParallelAnimation {
            NumberAnimation { target: effect; property: "y"; to: effect.start.y - Theme.picture; duration: effect.flyDuration; easing.type: Easing.InOutQuad }
            NumberAnimation { target: effect; property: "scale"; to: 1.2; duration: effect.flyDuration; easing.type: Easing.InOutQuad }
        }
        ParallelAnimation {
            NumberAnimation { target: effect; property: "x"; to: effect.end.x; duration: effect.foodLogDuration; easing.type: Easing.InOutQuad }
            NumberAnimation { target: effect; property: "y"; to: effect.end.y; duration: effect.foodLogDuration; easing.type: Easing.InOutQuad }
            NumberAnimation { target: effect; property: "scale"; to: 0; duration: effect.foodLogDuration; easing.type: Easing.InQuint }
        }
    }
}
