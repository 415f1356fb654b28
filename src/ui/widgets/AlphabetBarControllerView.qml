pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kindora.Ui

// The letters down the side of a list: tap or slide along them, or use the arrow and letter keys.
T.Control {
    id: view

    required property AlphabetBarController controller
    // A finger on the letters, or the keyboard's focus.
    readonly property bool held: area.pressed || visualFocus
    // Shows the selected letter large, beside the bar.
    property bool bubbleVisible: held
    readonly property string alphabet: controller ? controller.alphabet : ""
    readonly property string available: controller ? controller.availableLetters : ""
    readonly property int selected: controller ? controller.selectedIndex : -1
    readonly property real pitch: Math.min(height / Math.max(alphabet.length, 1), Theme.spaceLarge)
    // On a short screen dots stand for the letters that have no room.
    readonly property int stride: Math.max(1, Math.ceil(Theme.textSmall / Math.max(pitch, 1)))

    implicitWidth: Theme.spaceLarge + Theme.unit
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Slider
    Accessible.name: "Jump to letter"
    Accessible.description: alphabet.charAt(selected)
    Accessible.onIncreaseAction: controller.PressNext(1)
    Accessible.onDecreaseAction: controller.PressNext(-1)
    Keys.onUpPressed: controller.PressNext(-1)
    Keys.onDownPressed: controller.PressNext(1)
    Keys.onPressed: event => {
        event.accepted = event.key >= Qt.Key_A && event.key <= Qt.Key_Z;
        if (event.accepted)
            controller.Press(event.key - Qt.Key_A);
    }

    background: Rectangle {
        height: view.pitch * view.alphabet.length
        visible: area.pressed || view.visualFocus
        radius: width / 2
        color: Theme.accentSoft
    }

    Repeater {
        model: view.alphabet.length

        Label {
            required property int index
            readonly property string letter: view.alphabet.charAt(index)

            objectName: "Letter" + letter
            y: Math.round((index + 0.5) * view.pitch - height / 2)
            width: view.width
            text: index % view.stride === 0 ? letter : "·"
            size: Theme.textSmall
            weight: Font.DemiBold
            color: view.available.includes(letter) ? Theme.accent : Theme.faint
            opacity: view.controller && view.controller.missingLettersHidden && !view.available.includes(letter) ? 0 : 1
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
    }
    Rectangle {
        id: marker
        x: Math.round((view.width - width) / 2)
        y: Math.round((view.selected + 0.5) * view.pitch - height / 2)
        width: Theme.margin
        height: width
        visible: view.selected >= 0
        radius: width / 2
        color: Theme.accent

        Label {
            anchors.centerIn: parent
            text: view.alphabet.charAt(view.selected)
            size: Theme.textSmall
            weight: Font.DemiBold
            color: Theme.textOnAccent
        }
    }
    Rectangle {
        objectName: "AlphabetBubble"
        x: -width - Theme.spaceSmall
        y: Math.max(0, Math.min(marker.y + (marker.height - height) / 2, view.height - height))
        width: Theme.touch
        height: width
        visible: view.bubbleVisible && marker.visible
        radius: width / 2
        color: Theme.accent

        Label {
            anchors.centerIn: parent
            text: view.alphabet.charAt(view.selected)
            size: Theme.textTitle
            weight: Font.Bold
            color: Theme.textOnAccent
        }
    }
    MouseArea {
        id: area

        function indexAt(y) {
            return Math.max(0, Math.min(Math.floor(y / view.pitch), view.alphabet.length - 1));
        }

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => view.controller.Press(indexAt(mouse.y))
        onPositionChanged: mouse => {
            if (indexAt(mouse.y) !== view.selected)
                view.controller.Press(indexAt(mouse.y));
        }
    }
}
