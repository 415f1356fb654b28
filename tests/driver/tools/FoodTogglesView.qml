import QtQuick
import QtQuick.Layouts
import Kindora.DayLog
import Kindora.Driver
import Kindora.Ui

ScreenFrame {
    id: view

    required property FoodTogglesCreator screen

    title: "Food Toggles"
    onBack: screen.Back()
    footer: Label {
        objectName: "Report"
        Layout.fillWidth: true
        text: view.screen.summary
        weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
    }

    ScrollColumn {
        anchors.fill: parent

        Card {
            padding: 0
            spacing: 0

            Repeater {
                model: view.screen.toggles

                ListRow {
                    id: row

                    required property int index
                    required property FoodSelectionToggle modelData

                    objectName: "Toggle" + index
                    divider: index > 0
                    picture: modelData.icon
                    text: modelData.text
                    Accessible.role: Accessible.CheckBox
                    Accessible.checked: modelData.selected
                    onClicked: modelData.SetSelected(!modelData.selected)

                    Glyph {
                        name: "check"
                        color: Theme.accent
                        opacity: row.modelData.checkMark
                    }
                }
            }
        }
    }
}
