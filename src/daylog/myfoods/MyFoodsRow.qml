import QtQuick
import Kindora.Ui
import Kindora.DayLog

// A food of "My Foods": picture, name, calories and grams, whether the grid hides it, and its two controls.
Pressable {
    id: row

    required property CustomFoodEntry entry
    readonly property bool hidden: entry ? entry.hidden : false

    component Grams: Row {
        property alias text: figure.text
        property alias color: dot.color

        spacing: Theme.unit

        Rectangle {
            id: dot
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.barThickness
            height: width
            radius: width / 2
        }
        Label {
            id: figure
            size: Theme.textSmall
            muted: true
        }
    }

    text: entry ? entry.name : ""
    radius: Theme.radius
    Accessible.description: entry ? entry.calories + (hidden ? ", hidden from the grid" : "") : ""
    onClicked: entry.Clicked()

    Picture {
        id: icon
        objectName: "Icon"
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        opacity: row.hidden ? Theme.disabledOpacity : 1
        source: row.entry ? row.entry.picture : ""
        size: Theme.pictureSmall
    }
    Column {
        x: icon.x + icon.width + Theme.space
        anchors.verticalCenter: parent.verticalCenter
        width: (hide.visible ? hide.x : remove.x) - x - Theme.unit
        spacing: Theme.stroke

        Label {
            objectName: "FoodNameText"
            width: parent.width
            text: row.text
            weight: Font.Medium
            muted: row.hidden
        }
        Row {
            width: parent.width
            spacing: Theme.spaceSmall

            Label {
                objectName: "CalorieText"
                text: row.entry ? row.entry.calories : ""
                size: Theme.textSmall
                muted: true
            }
            // Made only for a food that the grid hides. Loaded, so not bound: see kindora_lint_qml in
            // cmake/Kindora.cmake.
            Loader {
                visible: active
                active: row.hidden

                sourceComponent: Row {
                    objectName: "HiddenIcon"
                    spacing: Theme.unit

                    Glyph {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "eye-off"
                        size: Theme.glyphTiny
                    }
                    Label {
                        text: "Hidden"
                        size: Theme.textSmall
                        muted: true
                    }
                }
            }
        }
        Row {
            spacing: Theme.spaceSmall

            Grams {
                objectName: "CarbText"
                text: row.entry ? row.entry.carbs : ""
                color: Theme.carbs
            }
            Grams {
                objectName: "FatText"
                text: row.entry ? row.entry.fat : ""
                color: Theme.fat
            }
            Grams {
                objectName: "ProteinText"
                text: row.entry ? row.entry.protein : ""
                color: Theme.protein
            }
        }
    }
    IconButton {
        id: hide
        objectName: "HideButton"
        x: remove.x - width
        anchors.verticalCenter: parent.verticalCenter
        visible: row.entry ? row.entry.canHide : false
        text: (row.hidden ? "Show " : "Hide ") + row.text
        glyph: row.hidden ? "eye-off" : "eye"
        onClicked: row.entry.ToggleHidden()
    }
    IconButton {
        id: remove
        objectName: "DeleteButton"
        x: row.width - width - Theme.unit
        anchors.verticalCenter: parent.verticalCenter
        text: "Delete " + row.text
        glyph: "trash-2"
        glyphColor: Theme.danger
        onClicked: row.entry.DeleteFood()
    }
}
