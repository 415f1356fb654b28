import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// One illustrated answer out of several; the children stand under its texts.
Pressable {
    id: card

    default property alias details: texts.data
    property alias picture: illustration.name
    property string subtitle
    property bool selected: false

    Layout.fillWidth: true
    padding: Theme.space
    radius: Theme.radius
    color: selected ? Theme.accentSoft : Theme.card
    borderColor: selected ? Theme.accent : Theme.clear
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected
    Accessible.description: subtitle

    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: Theme.space

        Picture {
            id: illustration
        }
        Column {
            id: texts
            Layout.fillWidth: true
            spacing: Theme.unit

            Label {
                width: parent.width
                text: card.text
                size: Theme.textLarge
                weight: Font.DemiBold
            }
            Label {
                width: parent.width
                text: card.subtitle
                size: Theme.textSmall
                muted: true
                wrap: true
            }
        }
        Glyph {
            name: card.selected ? "circle-check" : "circle"
            color: card.selected ? Theme.accent : Theme.faint
        }
    }
}
