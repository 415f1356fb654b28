import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// One goal of the exercise wizard's pages, on a card: what it is, its unit, and the number with its buttons.
Card {
    id: goal

    required property InlineNumericUpDown control
    property string title
    property string unit

    spacing: Theme.spaceSmall

    Label {
        Layout.fillWidth: true
        text: goal.title
        weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        wrap: true
    }
    Label {
        Layout.fillWidth: true
        visible: text !== ""
        text: goal.unit
        size: Theme.textSmall
        muted: true
        horizontalAlignment: Text.AlignHCenter
    }
    InlineNumericUpDownView {
        objectName: goal.objectName + "Stepper"
        Layout.alignment: Qt.AlignHCenter
        control: goal.control
        name: goal.title
    }
}
