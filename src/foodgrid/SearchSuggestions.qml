pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.FoodGrid

// The service's suggestions under the grid's search field, while the user types; a press searches for one. A tap
// leaves the keyboard with the field, so that the list stays until the press is done; the Down key of the field walks
// into the rows, and Up or Escape from them goes back.
FocusScope {
    id: holder

    required property GridSearch search
    required property TextField field

    // Back in the field, the typing goes on at the end rather than replacing the selected text.
    function backToField() {
        field.forceActiveFocus(Qt.BacktabFocusReason);
        field.deselect();
        field.cursorPosition = field.length;
    }
    // Before the first row is the field; after the last, nothing.
    function focusRow(index) {
        if (index < 0)
            backToField();
        else if (index < rows.count)
            rows.itemAt(index).forceActiveFocus(Qt.TabFocusReason);
    }

    objectName: "SuggestionHolder"
    implicitHeight: panel.height
    visible: search.suggestionsShown || search.highlightText !== ""

    component SearchSuggestionButton: ListRow {
        required property string modelData
        required property int index

        objectName: "SearchSuggestionButton"
        implicitHeight: Theme.touch + Theme.unit
        horizontalPadding: Theme.space
        radius: Theme.radiusSmall
        glyph: "search"
        text: modelData
        divider: index > 0
        focusPolicy: Qt.TabFocus
        focus: index === 0
        onClicked: holder.search.SuggestionTapped(modelData)
        Keys.onDownPressed: holder.focusRow(index + 1)
        Keys.onUpPressed: holder.focusRow(index - 1)
        Keys.onEscapePressed: holder.backToField()
    }

    Shadow {
        width: panel.width
        height: panel.height
        radius: panel.radius
    }
    Rectangle {
        id: panel

        width: holder.width
        height: list.implicitHeight + 2 * Theme.unit
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.line
        border.width: Theme.hairline
        Accessible.role: Accessible.List
        Accessible.name: "Suggestions"

        // A press between the rows goes no further, to the tiles below.
        MouseArea {
            anchors.fill: parent
        }
        ColumnLayout {
            id: list
            x: Theme.unit
            y: Theme.unit
            width: parent.width - 2 * x
            spacing: 0

            Repeater {
                id: rows
                model: holder.search.shownSuggestions

                SearchSuggestionButton {}
            }
            // The grid that names only its likeliest suggestion does so in one line.
            Label {
                objectName: "SuggestionHighlightText"
                Layout.fillWidth: true
                Layout.margins: Theme.spaceSmall
                visible: holder.search.highlightText !== ""
                text: holder.search.highlightText
                muted: true
                elide: Text.ElideRight
            }
        }
    }
}
