import QtQuick
import Kindora.Ui
import Kindora.DayLog

// What follows the day's entries: its weight, notes and goal, and what can be done with the day as a whole.
Column {
    id: extras

    required property FoodLogWindow screen

    component Tile: Pressable {
        id: tile

        property string value
        // There is no value yet, and a tap adds one.
        property bool inviting: false

        width: (parent.width - 2 * Theme.spaceSmall) / 3
        height: Theme.rowHeight + Theme.margin
        padding: Theme.space
        radius: Theme.radius
        color: Theme.card
        Accessible.description: value

        contentItem: Item {
            Label {
                text: tile.text
                size: Theme.textSmall
                muted: true
            }
            Glyph {
                anchors.right: parent.right
                name: !tile.enabled ? "" : tile.inviting ? "plus" : "pencil"
                size: Theme.glyphSmall
                color: Theme.accent
            }
            Label {
                anchors.bottom: parent.bottom
                width: parent.width
                text: tile.inviting ? "Add" : tile.value
                color: tile.inviting ? Theme.accent : Theme.text
                size: Theme.textLarge
                weight: Font.Bold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.textSmall
            }
        }
    }

    spacing: Theme.space

    Row {
        width: parent.width
        spacing: Theme.spaceSmall

        Tile {
            objectName: "WeightButton"
            text: "Weight"
            value: extras.screen.weightText
            inviting: value === ""
            onClicked: extras.screen.EditWeight()
        }
        Tile {
            objectName: "NotesButton"
            text: "Notes"
            value: extras.screen.noteCount
            inviting: extras.screen.noteCount === 0
            onClicked: extras.screen.EditNote()
        }
        Tile {
            objectName: "GoalButton"
            text: "Goal"
            value: extras.screen.goalName || "None"
            onClicked: extras.screen.EditGoals()
        }
    }
    Button {
        objectName: "SelfieButton"
        width: parent.width
        kind: Button.Secondary
        text: "Progress Picture"
        glyph: "camera"
        onClicked: extras.screen.SelfieTapped()
    }
    Button {
        id: createMeal
        objectName: "CreateMealButton"
        width: parent.width
        kind: Button.Secondary
        text: "Create Meal"
        glyph: "cooking-pot"
        onClicked: extras.screen.ShowMealSources(createMeal)
    }
    Button {
        objectName: "DeleteDayButton"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: extras.screen.canDeleteDay
        kind: Button.Plain
        textColor: Theme.danger
        text: "Delete Day"
        onClicked: extras.screen.PromptDeleteDay()
    }
}
