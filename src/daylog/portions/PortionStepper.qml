pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.DayLog
import Kindora.Ui

// A number of servings: the amount in the food's unit between minus and plus, which repeat while held, over the
// common fractions. A tap on the amount lets it be typed; the unit can be swapped for the food's other one.
Card {
    id: card

    required property PortionSteps steps
    property bool compact: false

    padding: compact ? Theme.spaceSmall : Theme.space
    spacing: Theme.spaceSmall

    component StepButton: IconButton {
        required property real direction

        Layout.preferredWidth: Theme.touch
        Layout.preferredHeight: Theme.touch
        glyphColor: Theme.accent
        autoRepeat: false
        onPressed: direction > 0 ? card.steps.AddPortionAmount(0.1) : card.steps.SubtractPortionAmount(0.1)
        onReleased: card.steps.Release()
        onCanceled: card.steps.Release()
    }

    RowLayout {
        spacing: Theme.spaceSmall

        StepButton {
            objectName: "SubtractPortionButton"
            direction: -1
            text: "Less"
            glyph: "minus"
        }
        Pressable {
            objectName: "PreviewPortionSizeText"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touch
            visible: !card.steps.typing
            text: card.steps.amountText + " " + card.steps.unitText
            Accessible.description: "Type an amount"
            onClicked: card.steps.ChangePortionTap()

            contentItem: Item {
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width

                    Label {
                        width: parent.width
                        text: card.steps.amountText + " " + card.steps.unitText
                        size: Theme.textLarge
                        weight: Font.Bold
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Label {
                        width: parent.width
                        visible: text !== ""
                        text: card.steps.gramsText
                        size: Theme.textSmall
                        muted: true
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
        TextField {
            id: typed
            objectName: "PortionInput"
            Layout.fillWidth: true
            visible: card.steps.typing
            placeholderText: "Amount in " + card.steps.unitText
            suffix: card.steps.unitText
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            onVisibleChanged: {
                if (visible) {
                    text = "";
                    forceActiveFocus();
                }
            }
            onTextEdited: {
                if (!card.steps.TypePortion(text))
                    text = "";
            }
            onEditingFinished: card.steps.FinishTyping()
        }
        StepButton {
            objectName: "AddPortionButton"
            direction: 1
            text: "More"
            glyph: "plus"
        }
    }
    GridLayout {
        columns: 4
        columnSpacing: Theme.spaceSmall
        rowSpacing: Theme.spaceSmall

        Repeater {
            model: card.steps.presets

            Chip {
                required property int index
                required property var modelData

                objectName: "PortionButton" + index
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.touch
                horizontalPadding: Theme.spaceSmall
                text: modelData.label
                selected: modelData.selected
                onClicked: card.steps.SetPortionByButton(modelData.amount)
            }
        }
    }
    Button {
        objectName: "SwapPortionButton"
        Layout.alignment: Qt.AlignHCenter
        visible: card.steps.swapShown
        kind: Button.Plain
        glyph: "arrow-left-right"
        text: "Swap unit " + card.steps.otherUnitText
        onClicked: card.steps.ToggleServingType()
    }
}
