import QtQuick
import Kindora.Ui
import Kindora.FoodGrid

// The calorie bank's pig: it hops when calories are banked, munches with each food, and shakes past the goal.
Picture {
    id: pig

    required property GridHeader header

    component Move: NumberAnimation {
        duration: Theme.quick
        easing.type: Easing.InOutQuad
    }

    name: "pig-face"
    size: Theme.spaceLarge
    transform: Translate { id: lift }

    Connections {
        target: pig.header

        function onBankAnimationTriggered(mood) {
            [happy, shake, eating][mood].restart();
        }
    }
    SequentialAnimation {
        id: happy
        loops: 3

        Move { target: lift; property: "y"; to: -Theme.spaceSmall }
        Move { target: lift; property: "y"; to: 0 }
    }
    SequentialAnimation {
        id: shake
        loops: 3

        Move { target: pig; property: "rotation"; to: -18 }
        Move { target: pig; property: "rotation"; to: 18 }
        Move { target: pig; property: "rotation"; to: 0 }
    }
    SequentialAnimation {
        id: eating
        loops: 4

        Move { target: pig; property: "scale"; to: 1.25 }
        Move { target: pig; property: "scale"; to: 1 }
    }
}
