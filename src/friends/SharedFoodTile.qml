import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Friends

// One of a friend's foods or meals: a tap selects it, the info button opens its facts. A copied one is marked.
Pressable {
    id: control

    required property SharedFoodButton button

    text: button.name
    radius: Theme.radius
    color: button.selected ? Theme.accentSoft : Theme.card
    borderColor: button.selected ? Theme.accent : Theme.clear
    Accessible.description: button.downloaded ? "Already in My Foods" : button.detail
    Accessible.checkable: !button.downloaded
    Accessible.checked: button.selected
    onClicked: button.Tapped()

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.space
        anchors.rightMargin: Theme.unit
        spacing: Theme.space

        Item {
            implicitWidth: Theme.pictureSmall
            implicitHeight: Theme.pictureSmall

            Picture {
                anchors.fill: parent
                source: control.button.picture
                size: Theme.pictureSmall
                opacity: control.button.downloaded ? 0.5 : 1
            }
            Rectangle {
                objectName: "SelectedIcon"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: -Theme.unit
                width: Theme.glyphSmall + Theme.unit
                height: width
                radius: width / 2
                visible: control.button.selected || control.button.downloaded
                color: control.button.downloaded ? Theme.success : Theme.accent

                Glyph {
                    anchors.centerIn: parent
                    name: "check"
                    size: Theme.glyphTiny
                    color: Theme.textOnAccent
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.stroke

            Label {
                objectName: "FoodName"
                Layout.fillWidth: true
                text: control.text
                weight: Font.Medium
                wrap: true
                maximumLineCount: 2
                opacity: control.button.downloaded ? 0.6 : 1
            }
            Label {
                Layout.fillWidth: true
                text: control.button.downloaded ? "In My Foods" : control.button.detail
                size: Theme.textSmall
                muted: true
                elide: Text.ElideRight
            }
        }
        IconButton {
            objectName: "FoodInfoButton"
            text: "Nutrition of " + control.text
            glyph: "info"
            glyphColor: Theme.accent
            onClicked: control.button.ShowFoodInfo()
        }
    }
}
