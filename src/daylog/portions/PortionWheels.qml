pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.DayLog
import Kindora.Ui

// The three wheels of a portion, over the buttons for common numbers of servings.
Card {
    id: card

    required property PortionScrollHandler handler
    // Shows as few as three rows of the wheels when there is no room for five.
    property bool compact: false

    Layout.fillHeight: compact
    padding: compact ? Theme.spaceSmall : Theme.space
    spacing: Theme.unit

    WheelGroup {
        Layout.fillHeight: true
        Layout.preferredHeight: card.compact ? Layout.minimumHeight : implicitHeight

        SnapScrollBarView {
            objectName: "WholeNumberScroll"
            text: "Whole number"
            wheel: card.handler.wholeNumberScroll
        }
        SnapScrollBarView {
            objectName: "FractionScroll"
            text: "Fraction"
            wheel: card.handler.fractionScroll
        }
        SnapScrollBarView {
            objectName: "MeasurementUnitScroll"
            text: "Unit"
            wheel: card.handler.measurementUnitScroll
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.spaceSmall

        Repeater {
            model: card.handler.presets

            Pressable {
                id: preset

                required property int index
                required property real modelData
                readonly property bool selected: index === card.handler.selectedPreset

                objectName: "PortionButton" + index
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.touch
                text: modelData + "x"
                color: selected ? Theme.accentSoft : Theme.background
                Accessible.checked: selected
                onClicked: card.handler.SetPortionByMultiplier(modelData)

                contentItem: Label {
                    text: preset.text
                    weight: Font.Medium
                    color: preset.selected ? Theme.accent : Theme.text
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
