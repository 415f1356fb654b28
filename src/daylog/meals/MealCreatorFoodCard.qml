import QtQuick
import Kindora.Ui

// One food of the meal being edited, with its own amounts; a tap changes them. It keeps its own side margins.
Item {
    id: card

    required property int index
    required property string instanceId
    required property string name
    required property url picture
    required property string amount
    required property string calories
    required property string carbs
    required property string fat
    required property string protein

    signal optionsRequested
    signal deleteRequested
    // The keyboard has come to one of its buttons.
    signal focused

    height: 20 * Theme.unit

    Pressable {
        id: options
        objectName: "OptionsButton"
        x: Theme.margin
        width: card.width - 2 * x
        height: card.height
        radius: Theme.radius
        color: Theme.card
        text: "Change " + card.name
        onClicked: card.optionsRequested()
        onVisualFocusChanged: if (visualFocus) card.focused()

        Picture {
            id: icon
            x: Theme.space
            y: (card.height - height) / 2
            size: Theme.touch
            source: card.picture
        }
        Column {
            x: icon.x + icon.width + Theme.space
            anchors.verticalCenter: parent.verticalCenter
            width: pencil.x - x - Theme.unit
            spacing: Theme.stroke + Theme.hairline

            Label {
                width: parent.width
                text: card.name
                weight: Font.DemiBold
            }
            Label {
                width: parent.width
                text: card.amount + "  ·  " + card.calories
                size: Theme.textSmall
                elide: Text.ElideMiddle
            }
            RichLabel {
                width: options.width - parent.x - Theme.spaceSmall
                markup: card.carbs + "  ·  " + card.fat + "  ·  " + card.protein
                size: Theme.textSmall
                muted: true
                wrap: false
            }
        }
        Glyph {
            id: pencil
            x: remove.x - width - Theme.unit
            anchors.verticalCenter: remove.verticalCenter
            name: "pencil"
            size: remove.glyphSize
        }
        IconButton {
            id: remove
            objectName: "DeleteButton"
            x: options.width - width - Theme.unit
            y: Theme.spaceSmall
            text: "Remove " + card.name
            glyph: "trash-2"
            glyphSize: Theme.glyphMedium
            onClicked: card.deleteRequested()
            onVisualFocusChanged: if (visualFocus) card.focused()
        }
    }
}
