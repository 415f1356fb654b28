pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.FoodGrid

// The service's suggestions under the grid's search field, while the user types; a press searches for one. The rows
// take no focus, so that the field keeps the keyboard and the list stays until the press is done.
Item {
    id: holder

    required property GridSearch search

    objectName: "SuggestionHolder"
    implicitHeight: panel.height
    visible: search.suggestionsShown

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
        focusPolicy: Qt.NoFocus
        onClicked: holder.search.SuggestionTapped(modelData)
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
                model: holder.search.suggestions

                SearchSuggestionButton {}
            }
        }
    }
}
