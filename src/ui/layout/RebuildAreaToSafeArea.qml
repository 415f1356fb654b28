import QtQuick
import Kindora.Ui

// Fills the part of a screen that no notch or system bar covers. A screen that ends above the bottom bar needs no more room there.
Item {
    anchors.fill: parent
    anchors.leftMargin: FormFactor.safeLeft
    anchors.topMargin: FormFactor.safeTop
    anchors.rightMargin: FormFactor.safeRight
    anchors.bottomMargin: Math.max(0, FormFactor.safeBottom - Math.max(0, Window.height - parent.height))
}
