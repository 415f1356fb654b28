import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// A nutrient's name and figure over its bar.
Item {
    id: control

    property alias text: nameLabel.text
    property alias figure: figureLabel.text
    property alias value: bar.value
    property alias paleValue: bar.paleValue
    property bool barVisible: true
    property color fill: Theme.accent
    // The goal is passed.
    property bool over: false
    // Shown beside the figure while the goal is passed.
    property string overGlyph

    Layout.fillWidth: true
    implicitWidth: bar.implicitWidth
    implicitHeight: barVisible ? bar.y + bar.height : nameLabel.height
    Accessible.role: Accessible.ProgressBar
    Accessible.name: text + " " + figure

    Label {
        id: nameLabel
        width: figureLabel.x - Theme.unit
        size: Theme.textSmall
        muted: true
        // A long name in a narrow bar gets smaller before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.textSmallest
    }
    Label {
        id: figureLabel
        anchors.right: parent.right
        size: Theme.textSmall
        weight: Font.Bold
        color: control.over ? Theme.danger : Theme.text
    }
    Glyph {
        anchors.verticalCenter: figureLabel.verticalCenter
        x: figureLabel.x - width - Theme.unit
        name: control.over ? control.overGlyph : ""
        size: Theme.textSmall
        color: Theme.danger
    }
    ProgressBar {
        id: bar
        visible: control.barVisible
        y: nameLabel.height + Theme.stroke
        width: parent.width
        fill: control.over ? Theme.danger : control.fill
    }
}
