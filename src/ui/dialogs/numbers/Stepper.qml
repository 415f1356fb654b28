pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// A number between a down and an up button, in a row or a column. On the number, arrows step and digits start typing.
GridLayout {
    id: stepper

    property string name
    property string text
    property bool vertical: false
    property bool typing: false
    property int textSize: Theme.textTitle
    property alias typedText: field.text

    signal up
    signal down
    signal released
    signal tapped
    signal typed(string text)
    signal typingEnded

    component StepButton: IconButton {
        Layout.fillWidth: stepper.vertical
        color: Theme.accentSoft
        glyphColor: Theme.accent
        radius: Theme.radiusSmall
        // The arrow keys on the number do the same, with fewer stops for Tab.
        focusPolicy: Qt.NoFocus
        onDownChanged: if (!down)
            stepper.released()
    }

    columnSpacing: Theme.unit
    rowSpacing: Theme.unit

    onTypingChanged: {
        if (typing) {
            field.clear();
            field.forceActiveFocus();
        } else if (field.focus) {
            number.focus = true;
        }
    }

    StepButton {
        objectName: stepper.objectName + "Down"
        Layout.row: stepper.vertical ? 2 : 0
        Layout.column: 0
        text: "Decrease " + stepper.name
        glyph: stepper.vertical ? "chevron-down" : "minus"
        onPressed: stepper.down()
    }
    Item {
        Layout.row: stepper.vertical ? 1 : 0
        Layout.column: stepper.vertical ? 0 : 1
        Layout.fillWidth: true
        implicitWidth: Theme.touch + Theme.spaceLarge
        implicitHeight: Math.max(Theme.touch + Theme.spaceSmall, stepper.textSize + Theme.spaceLarge)

        Pressable {
            id: number
            objectName: stepper.objectName + "Value"
            anchors.fill: parent
            visible: !stepper.typing
            text: stepper.text
            Accessible.role: Accessible.SpinBox
            Accessible.name: stepper.name + " " + text
            onClicked: stepper.tapped()
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
                    event.key === Qt.Key_Up ? stepper.up() : stepper.down();
                    stepper.released();
                    event.accepted = true;
                } else if (/^[0-9]$/.test(event.text)) {
                    stepper.tapped();
                    if (stepper.typing) {
                        field.insert(0, event.text);
                        stepper.typed(field.text);
                    }
                    event.accepted = true;
                }
            }

            contentItem: Label {
                text: number.text
                size: stepper.textSize
                weight: Font.Bold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.textSmall
                horizontalAlignment: Text.AlignHCenter
            }
        }
        TextField {
            id: field
            objectName: stepper.objectName + "Field"
            anchors.fill: parent
            visible: stepper.typing
            leftPadding: Theme.unit
            rightPadding: Theme.unit
            horizontalAlignment: TextInput.AlignHCenter
            font.pixelSize: stepper.textSize
            font.weight: Font.Bold
            maximumLength: 10
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: DecimalValidator {}
            placeholderText: stepper.text
            Accessible.name: stepper.name
            onTextEdited: stepper.typed(text)
            onActiveFocusChanged: if (!activeFocus)
                stepper.typingEnded()
            Keys.onReturnPressed: stepper.typingEnded()
            Keys.onEnterPressed: stepper.typingEnded()
        }
    }
    StepButton {
        objectName: stepper.objectName + "Up"
        Layout.row: 0
        Layout.column: stepper.vertical ? 0 : 2
        text: "Increase " + stepper.name
        glyph: stepper.vertical ? "chevron-up" : "plus"
        onPressed: stepper.up()
    }
}
