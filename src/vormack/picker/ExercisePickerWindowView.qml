pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Common
import Kindora.Vormack

// The exercise picker: search, category chips with a list and arrows, the rows with their letter bar, and the add button.
ScreenFrame {
    id: view

    required property ExercisePickerWindow screen
    // A tablet gets more columns, not wider rows.
    readonly property int columns: width >= 2 * Theme.contentWidth ? 3 : width >= 1.4 * Theme.contentWidth ? 2 : 1

    title: "Add Exercises"
    onBack: screen.PopFromStack()
    actions: [
        IconButton {
            objectName: "CategoryListButton"
            text: "Choose a category"
            glyph: "list"
            glyphColor: Theme.exercise
            onClicked: view.screen.PushCategoryList()
        }
    ]
    footer: [
        Button {
            objectName: "SaveButton"
            Layout.fillWidth: true
            enabled: view.screen.selectedCount > 0
            text: view.screen.selectedCount > 0 ? view.screen.destination + " (" + view.screen.selectedCount + ")" : "Tap exercises to choose them"
            onClicked: view.screen.SaveAndClose()
        }
    ]

    Item {
        anchors.fill: parent

        SearchField {
            id: field
            objectName: "FilterInput"
            x: Theme.margin
            width: parent.width - 2 * x
            placeholderText: "Search exercises"
            text: view.screen.filterText
            inputMethodHints: view.screen.autocorrect ? Qt.ImhNone : Qt.ImhNoPredictiveText
            onEdited: text => view.screen.ChangeFilter(text)
        }
        IconButton {
            id: previous
            objectName: "PreviousCategoryButton"
            y: categoryBar.y
            text: "Previous category"
            glyph: "chevron-left"
            onClicked: view.screen.ChangeCategory(true)
        }
        Flickable {
            id: categoryBar
            objectName: "CategoryContainer"
            x: previous.width
            y: field.y + field.height + Theme.spaceSmall
            width: next.x - x
            height: Theme.touch
            contentWidth: chips.width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Row {
                id: chips
                spacing: Theme.spaceSmall

                Repeater {
                    model: view.screen.categories

                    Chip {
                        id: chip

                        required property string modelData
                        required property int index

                        objectName: "Category" + index
                        text: modelData
                        selected: view.screen.highlightedCategory === index
                        onClicked: view.screen.SelectCategoryButton(index)
                        onSelectedChanged: if (selected) categoryBar.contentX = Math.max(0, Math.min(chip.x - Theme.margin, chips.width - categoryBar.width))
                    }
                }
            }
        }
        MouseArea {
            anchors.fill: categoryBar
            acceptedButtons: Qt.NoButton
            onWheel: wheel => categoryBar.contentX = Math.max(0, Math.min(categoryBar.contentX - wheel.angleDelta.y - wheel.angleDelta.x, chips.width - categoryBar.width))
        }
        IconButton {
            id: next
            objectName: "NextCategoryButton"
            x: parent.width - width
            y: categoryBar.y
            text: "Next category"
            glyph: "chevron-right"
            onClicked: view.screen.ChangeCategory(false)
        }
        GridView {
            id: grid

            readonly property int columns: view.columns

            objectName: "Grid"
            x: Theme.margin
            y: categoryBar.y + categoryBar.height + Theme.spaceSmall
            // Each row keeps a gap at its right, which the last column's shares with the letter bar.
            width: letterBar.x - x
            height: parent.height - y
            cellWidth: Math.max(1, Math.floor(width / columns))
            cellHeight: Theme.rowHeight + Theme.space
            model: view.screen.rows
            clip: true
            reuseItems: true
            // Rows are made as they come into view, none ahead, so that the picker opens with the rows that it shows.
            cacheBuffer: 0
            boundsBehavior: Flickable.StopAtBounds
            activeFocusOnTab: true
            currentIndex: -1
            Accessible.role: Accessible.List
            Accessible.name: "Exercises"
            onContentYChanged: {
                const range = contentHeight - height;
                if (moving)
                    view.screen.ReportScroll(range > 0 ? 1 - (contentY - originY) / range : 1, Math.max(0, indexAt(1, contentY + 1)));
            }
            Keys.onReturnPressed: if (currentIndex >= 0) view.screen.Tapped(currentIndex)
            Keys.onSpacePressed: if (currentIndex >= 0) view.screen.Tapped(currentIndex)

            delegate: Pressable {
                id: row

                required property int index
                required property string exerciseName
                required property url picture
                required property bool chosen
                required property string detail

                objectName: "Exercise" + index
                width: grid.cellWidth - Theme.spaceSmall
                height: grid.cellHeight - Theme.spaceSmall
                text: exerciseName
                radius: Theme.radius
                color: chosen ? Theme.exerciseSoft : Theme.card
                borderColor: chosen ? Theme.exercise : (GridView.isCurrentItem ? Theme.accent : Theme.line)
                horizontalPadding: Theme.space
                Accessible.checkable: true
                Accessible.checked: chosen
                onClicked: view.screen.Tapped(index)

                contentItem: RowLayout { // qmllint disable deferred-property-id
                    spacing: Theme.space

                    Picture {
                        source: row.picture
                        size: Theme.picture - Theme.spaceSmall
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        Label {
                            Layout.fillWidth: true
                            text: row.exerciseName
                            weight: Font.Medium
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            visible: text !== ""
                            text: row.detail
                            size: Theme.textSmall
                            muted: true
                            elide: Text.ElideRight
                        }
                    }
                    Glyph {
                        objectName: "SelectOutline"
                        visible: row.chosen
                        name: "check"
                        color: Theme.exercise
                    }
                    IconButton {
                        objectName: "InfoButton"
                        text: "About " + row.exerciseName
                        glyph: "info"
                        focusPolicy: Qt.NoFocus
                        onClicked: view.screen.ShowDescription(row.index)
                    }
                }
            }
        }
        AlphabetBarControllerView {
            id: letterBar
            objectName: "AlphabetBar"
            x: parent.width - width - Theme.stroke
            y: grid.y
            height: grid.height - Theme.spaceSmall
            visible: view.screen.rows.count !== 0
            bubbleVisible: false
            controller: view.screen.letters
        }
        Rectangle {
            objectName: "AlphabetScroll"
            x: letterBar.x - width - Theme.spaceSmall
            y: letterBar.y + Math.max(0, Math.min(letterBar.pitch * (view.screen.letters.selectedIndex + 0.5) - height / 2, letterBar.height - height))
            width: Theme.touch
            height: width
            // It stands over the ends of the rows, so it shows only while they move or the letters are held.
            visible: view.screen.bubbleShown && letterBar.visible && (grid.moving || letterBar.held)
            radius: width / 2
            color: Theme.exercise

            Label {
                anchors.centerIn: parent
                text: view.screen.bubbleLetter
                size: Theme.textTitle
                weight: Font.Bold
                color: Theme.textOnExercise
            }
        }
        // Made only while it shows.
        Repeater {
            model: view.screen.rows.count === 0 ? 1 : 0

            EmptyState {
                objectName: "NoExercises"
                x: (parent.width - width) / 2
                y: grid.y + Theme.spaceLarge
                width: Math.min(parent.width - 2 * Theme.spaceLarge, Theme.dialogWidth)
                title: "No exercises found"
                text: view.screen.filter !== "" ? "Try another word, or clear the search to see every exercise." : "Choose another category, or All Categories to see every exercise."
            }
        }
        Connections {
            target: view.screen

            function onScrollRequested(position) {
                grid.cancelFlick();
                const range = Math.max(0, grid.contentHeight - grid.height);
                grid.contentY = grid.originY + (1 - position) * range;
            }
        }
        Binding {
            target: view.screen
            property: "columns"
            value: grid.columns
        }
    }
}
