import QtQuick
import Kindora.Ui

// A spacer that only some platforms need; a tablet does without it.
Item {
    property bool enableOnAndroid: false
    property bool modifyCanvasTablet: true

    implicitHeight: Theme.spaceLarge
    visible: enableOnAndroid && !(FormFactor.tablet && modifyCanvasTablet)
}
