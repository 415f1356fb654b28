import QtQuick
import Kindora.Ui
import Kindora.Catalogue

// A brand, the title card of an open brand, or one of its menu items with its quick-add button. A rebuild deletes the
// buttons, and a row can outlast its own by a moment: it then shows nothing.
Pressable {
    id: control

    required property RestaurantPickerButton button
    readonly property bool item: button?.menuItem ?? false

    implicitHeight: Math.max(Theme.rowHeight, info.implicitHeight + 2 * Theme.space)
    text: button?.name ?? ""
    radius: Theme.radius
    color: button?.titleCard ? Theme.accentSoft : Theme.card
    Accessible.description: button?.detail ?? ""
    ListView.onPooled: visible = false
    ListView.onReused: visible = true
    onClicked: button?.NutritionTapped()

    // A brand has its mark and chevron, and a menu item its picture and quick-add button: each row makes only its own.
    // Loaded, so not bound: see kindora_lint_qml in cmake/Kindora.cmake.
    // qmllint disable unqualified
    Loader {
        id: mark
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        active: !control.item

        sourceComponent: Glyph {
            name: control.button?.titleCard ? "chevron-left" : "store"
            color: Theme.accent
        }
    }
    Loader {
        id: icon
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        active: control.item

        sourceComponent: Picture {
            source: control.button?.picture ?? ""
            size: Theme.pictureSmall
            opacity: control.button?.owned ? 0.5 : 1
        }
    }
    // qmllint enable unqualified
    Column {
        id: info
        x: (control.item ? icon.x + icon.width : mark.x + mark.width) + Theme.space
        anchors.verticalCenter: parent.verticalCenter
        width: (control.item ? add.x : chevron.x) - x - Theme.unit
        spacing: Theme.stroke

        Label {
            objectName: "NameText"
            width: parent.width
            text: control.text
            weight: control.button?.titleCard ? Font.Bold : Font.Medium
            size: control.button?.titleCard ? Theme.textLarge : Theme.textBody
            opacity: control.button?.owned ? 0.5 : 1
            wrap: true
            maximumLineCount: 2
        }
        Label {
            id: detail
            width: parent.width
            visible: text !== ""
            text: control.button?.detail ?? ""
            size: Theme.textSmall
            muted: true
        }
    }
    // qmllint disable unqualified
    Loader {
        id: chevron
        x: control.width - width - Theme.space
        anchors.verticalCenter: parent.verticalCenter
        active: !control.item

        sourceComponent: Glyph {
            visible: !control.button?.titleCard
            name: "chevron-right"
            color: control.button?.marked ? Theme.accent : Theme.faint
        }
    }
    Loader {
        id: add
        x: control.width - width - Theme.unit
        anchors.verticalCenter: parent.verticalCenter
        active: control.item

        sourceComponent: IconButton {
            objectName: "QuickAddButton"
            text: "Add " + control.text
            glyph: "circle-plus"
            glyphColor: Theme.accent
            onClicked: control.button?.QuickAddTapped()
        }
    }
    // qmllint enable unqualified
}
