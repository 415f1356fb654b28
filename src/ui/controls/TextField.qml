import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kindora.Ui

// One line of typed text, with an optional glyph before it and a unit after it.
T.TextField {
    id: control

    property string glyph
    property string suffix
    property bool invalid: false

    Layout.fillWidth: true
    implicitWidth: 2 * Theme.touch
    implicitHeight: Theme.touch + Theme.unit
    leftPadding: glyph ? Theme.touch : Theme.space
    rightPadding: Theme.space + (suffix ? unitLabel.implicitWidth + Theme.spaceSmall : 0)
    verticalAlignment: TextInput.AlignVCenter
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textLarge
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    selectByMouse: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: placeholderText

    background: FieldFrame {
        focused: control.activeFocus
        invalid: control.invalid
    }

    Glyph {
        x: Theme.space
        anchors.verticalCenter: parent.verticalCenter
        name: control.glyph
    }
    Label {
        anchors.fill: parent
        anchors.leftMargin: control.leftPadding
        anchors.rightMargin: control.rightPadding
        visible: !control.length && !control.preeditText
        text: control.placeholderText
        size: control.font.pixelSize
        horizontalAlignment: control.effectiveHorizontalAlignment
        muted: true
    }
    Label {
        id: unitLabel
        anchors.right: parent.right
        anchors.rightMargin: Theme.space
        anchors.verticalCenter: parent.verticalCenter
        text: control.suffix
        muted: true
    }
}
