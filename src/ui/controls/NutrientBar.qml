import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// A nutrient's name and figure over its bar.
Item {
    id: control

    property alias text: nameLabel.text
    property alias figure: figureLabel.text
    property alias value: bar.value
    property color fill: Theme.accent
    // The goal is passed.
    property bool over: false

    Layout.fillWidth: true
    implicitWidth: bar.implicitWidth
    implicitHeight: bar.y + bar.height
    Accessible.role: Accessible.ProgressBar
    Accessible.name: text + " " + figure

    Label {
        id: nameLabel
        width: figureLabel.x
        size: Theme.textSmall
        muted: true
    }
    Label {
        id: figureLabel
        anchors.right: parent.right
        size: Theme.textSmall
        weight: Font.Bold
        color: control.over ? Theme.danger : Theme.text
    }
    ProgressBar {
        id: bar
        y: nameLabel.height + Theme.stroke
        width: parent.width
        fill: control.over ? Theme.danger : control.fill
    }
}
