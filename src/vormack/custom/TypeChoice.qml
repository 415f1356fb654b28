import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// One kind of exercise on the wizard's type page; the chosen one is marked and the others fade.
Pressable {
    id: choice

    property string glyph
    property string subtitle
    property bool selected: false

    Layout.fillWidth: true
    implicitHeight: Math.max(Theme.rowHeight + Theme.space, implicitContentHeight + topPadding + bottomPadding)
    padding: Theme.space
    radius: Theme.radius
    color: choice.selected ? Theme.exerciseSoft : Theme.card
    borderColor: choice.selected ? Theme.exercise : Theme.line
    Accessible.role: Accessible.RadioButton
    Accessible.checked: choice.selected
    Accessible.description: subtitle

    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: Theme.space
        opacity: choice.selected ? 1 : 0.6

        Glyph {
            name: choice.glyph
            color: Theme.exercise
            size: Theme.glyph
        }
        Column {
            Layout.fillWidth: true
            spacing: Theme.stroke

            Label {
                width: parent.width
                text: choice.text
                weight: Font.Medium
                color: choice.selected ? Theme.exercise : Theme.text
            }
            Label {
                width: parent.width
                text: choice.subtitle
                size: Theme.textSmall
                muted: true
                wrap: true
            }
        }
        Glyph {
            objectName: choice.objectName + "Marker"
            visible: choice.selected
            name: "circle-check"
            color: Theme.exercise
        }
    }
}
