import QtQuick
import Kindora.Ui

// One food of the grid editor; all of the row is its switch.
Pressable {
    id: row

    required property int index
    required property string name
    required property url picture
    required property string calories
    required property string carbs
    required property string fat
    required property string protein
    required property bool shown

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

    text: name
    radius: Theme.radius
    color: Theme.card
    Accessible.role: Accessible.CheckBox
    Accessible.checked: shown

    Picture {
        id: icon
        x: Theme.space
        anchors.verticalCenter: parent.verticalCenter
        opacity: row.shown ? 1 : Theme.disabledOpacity
        source: row.picture
        size: Theme.touch
    }
    Column {
        x: icon.x + icon.width + Theme.space
        anchors.verticalCenter: parent.verticalCenter
        width: track.x - x - Theme.unit
        spacing: Theme.stroke

        Label {
            width: parent.width
            text: row.name
            weight: Font.Bold
            muted: !row.shown
            wrap: true
            maximumLineCount: row.calories ? 1 : 2
        }
        Label {
            visible: text !== ""
            text: row.calories
            size: Theme.textSmall
            muted: true
        }
        Row {
            spacing: Theme.spaceSmall

            Grams { text: row.carbs; color: Theme.carbs }
            Grams { text: row.fat; color: Theme.fat }
            Grams { text: row.protein; color: Theme.protein }
        }
    }
    SwitchTrack {
        id: track
        x: row.width - width - Theme.space
        anchors.verticalCenter: parent.verticalCenter
        on: row.shown
    }
}
