import QtQuick
import QtQuick.Layouts
import Kindora.DayLog
import Kindora.Ui

// The meal being edited: its summary, a card for each food, and the buttons to add one and to save.
Item {
    id: panel

    required property MealCreatorWindow screen
    // The food tiles are in sight, and need no button.
    property bool besideTiles: false

    ScrollList {
        id: list
        objectName: "FoodContent"
        width: panel.width
        height: buttons.y - Theme.spaceSmall
        model: panel.screen.parts
        currentIndex: -1
        cacheBuffer: 0
        spacing: Theme.spaceSmall

        // Moved to its start without a first row made, a list would make its rows for a start under no header, and
        // then let go of those that the header pushes out of sight.
        function scrollToTop() {
            if (itemAtIndex(0))
                positionViewAtBeginning();
            else
                contentY = originY;
        }

        // A header or footer is not bound: see kindora_lint_qml in cmake/Kindora.cmake.
        // qmllint disable unqualified
        header: Column {
            width: list.width
            leftPadding: Theme.margin
            bottomPadding: Theme.spaceSmall
            spacing: Theme.spaceSmall
            // A header grows upward, out of sight.
            onHeightChanged: Qt.callLater(list.scrollToTop) // qmllint disable type

            MealSummary {
                width: list.width - 2 * Theme.margin
                screen: panel.screen
            }
            SectionTitle {
                visible: !panel.screen.empty
                text: "In this meal"
            }
        }
        delegate: MealCreatorFoodCard {
            width: list.width
            onOptionsRequested: panel.screen.OpenEditFoodPortion(instanceId)
            onDeleteRequested: panel.screen.RemoveFood(instanceId)
            onFocused: list.positionViewAtIndex(index, ListView.Contain)
            // Or Tab would stop at a spare card.
            ListView.onPooled: visible = false
            ListView.onReused: visible = true
        }
        footer: Column {
            readonly property int textWidth: list.width - 2 * leftPadding

            width: list.width
            leftPadding: Theme.spaceLarge
            topPadding: Theme.spaceSmall

            EmptyState {
                objectName: "NoEditFoodText"
                width: parent.textWidth
                visible: panel.screen.empty
                picture: "bowl-with-spoon"
                title: "No foods yet"
                text: (panel.besideTiles ? "Tap the foods that go into this meal." : "Add the foods that go into this meal.") + " Once saved, it is a tile that logs them all at once."
            }
            Label {
                objectName: "MissingFoodsText"
                width: parent.textWidth
                visible: text !== ""
                text: panel.screen.missingText
                size: Theme.textSmall
                muted: true
                wrap: true
            }
        }
        // qmllint enable unqualified
    }
    Connections {
        target: panel.screen.parts

        function onRowsInserted() {
            Qt.callLater(list.positionViewAtEnd); // qmllint disable type
        }
    }
    RowLayout {
        id: buttons
        x: Theme.margin
        y: panel.height - height - Theme.margin
        width: panel.width - 2 * x
        height: Theme.buttonHeight
        spacing: Theme.spaceSmall

        // Until the meal holds something, adding is the thing to do.
        Button {
            objectName: "AddFoodButton"
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.touch
            visible: !panel.besideTiles
            kind: panel.screen.empty ? Button.Primary : Button.Secondary
            glyph: "plus"
            text: "Add Food"
            onClicked: panel.screen.SwapEditPanels()
        }
        Button {
            objectName: "SaveButton"
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.touch
            kind: panel.screen.empty ? Button.Secondary : Button.Primary
            text: "Save Meal"
            onClicked: panel.screen.Save()
        }
    }
}
