import QtQuick
import QtQuick.Layouts
import Kindora.Catalogue
import Kindora.Ui

// A food's nutrition facts: its picture, name and serving, the calories, and each nutrient with its share of the goal.
// In the editor every row is tapped to change it.
Card {
    id: card

    required property NutritionLabel label
    property bool editable: false
    property bool nameShown: true
    property bool nameEditable: editable
    property bool favoriteShown: false
    // A photo may come from another user, and may be reported.
    property bool reportShown: label.hasPhoto
    property bool sugarAlcoholShown: true

    signal rowTapped(string field)
    signal sugarAlcoholUncovered()

    // One line of the facts: a name, its grams and its share of the day's goal.
    component FactRow: Pressable {
        id: row

        required property string field
        required property string caption
        required property string grams
        property string share
        property color mark: Theme.clear
        property bool indented: false
        property bool editable: false

        Layout.fillWidth: true
        implicitHeight: Theme.touch
        horizontalPadding: 0
        enabled: editable
        hoverEnabled: editable
        text: caption
        Accessible.description: grams + " g"

        contentItem: RowLayout { // qmllint disable deferred-property-id
            spacing: Theme.spaceSmall

            Rectangle {
                Layout.preferredWidth: Theme.spaceSmall
                Layout.preferredHeight: Theme.spaceSmall
                Layout.leftMargin: row.indented ? Theme.margin : 0
                radius: width / 2
                color: row.mark
            }
            Label {
                Layout.fillWidth: true
                text: row.caption
                muted: row.indented
            }
            Label {
                objectName: row.field + "Text"
                text: row.grams + " g"
                weight: Font.DemiBold
            }
            Label {
                objectName: row.field + "Percent"
                Layout.preferredWidth: Theme.touch
                visible: row.share !== ""
                text: row.share
                muted: true
                horizontalAlignment: Text.AlignRight
            }
            Glyph {
                visible: row.editable
                name: "chevron-right"
                size: Theme.glyphSmall
                color: Theme.faint
            }
        }
    }

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.space
        spacing: Theme.space

        Pressable {
            objectName: "FoodPicture"
            implicitWidth: Theme.pictureLarge
            implicitHeight: Theme.pictureLarge
            padding: 0
            radius: Theme.radiusSmall
            enabled: card.editable
            hoverEnabled: card.editable
            text: "Change picture"
            onClicked: card.label.TakePic()

            contentItem: Picture { // qmllint disable deferred-property-id
                source: card.label.icon
                size: Theme.pictureLarge
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.unit

            Pressable {
                objectName: "NameButton"
                Layout.fillWidth: true
                visible: card.nameShown
                horizontalPadding: 0
                enabled: card.nameEditable
                hoverEnabled: card.nameEditable
                text: "Food name"
                Accessible.description: card.label.name
                onClicked: card.rowTapped("DisplayName")

                contentItem: Label { // qmllint disable deferred-property-id
                    objectName: "NameField"
                    text: card.label.name !== "" ? card.label.name : "Food Name"
                    muted: card.label.name === ""
                    size: Theme.textLarge
                    weight: Font.Bold
                    wrap: true
                    maximumLineCount: 3
                }
            }
            Pressable {
                objectName: "CategoryButton"
                Layout.fillWidth: true
                horizontalPadding: 0
                enabled: card.editable
                hoverEnabled: card.editable
                text: "Food category"
                Accessible.description: card.label.category
                onClicked: card.rowTapped("Category")

                contentItem: Label { // qmllint disable deferred-property-id
                    objectName: "CategoryText"
                    text: card.label.category
                    muted: true
                }
            }
            Pressable {
                objectName: "ServingButton"
                Layout.fillWidth: true
                horizontalPadding: 0
                enabled: card.editable
                hoverEnabled: card.editable
                text: "Serving size"
                Accessible.description: card.label.servingSize
                onClicked: card.rowTapped("ServingSize")

                contentItem: Label { // qmllint disable deferred-property-id
                    objectName: "ServingSizeText"
                    text: "Serving: " + card.label.servingSize
                    color: card.editable ? Theme.accent : Theme.text
                }
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 0

            IconButton {
                objectName: "FavoriteToggle"
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                visible: card.favoriteShown
                text: card.label.favorite ? "Remove from favorites" : "Add to favorites"
                glyph: "star"
                filled: card.label.favorite
                glyphColor: filled ? Theme.favourite : Theme.muted
                onClicked: card.label.ToggleFavorite()
            }
            IconButton {
                objectName: "ReportImageButton"
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                visible: card.reportShown
                text: "Report picture"
                glyph: "flag"
                glyphColor: Theme.muted
                onClicked: card.label.ReportImage()
            }
        }
    }
    Divider {
        Layout.fillWidth: true
    }
    Pressable {
        objectName: "CaloriesButton"
        Layout.fillWidth: true
        implicitHeight: Theme.rowHeight
        horizontalPadding: 0
        enabled: card.editable
        hoverEnabled: card.editable
        text: "Calories"
        Accessible.description: card.label.calories
        onClicked: card.rowTapped("Calories")

        contentItem: RowLayout { // qmllint disable deferred-property-id
            spacing: Theme.spaceSmall

            Label {
                Layout.fillWidth: true
                text: "Calories"
                size: Theme.textLarge
                weight: Font.Bold
            }
            Label {
                objectName: "CaloriesText"
                text: card.label.calories
                size: Theme.textTitle
                weight: Font.Bold
            }
            Label {
                objectName: "CaloriesPercent"
                Layout.preferredWidth: Theme.touch
                text: card.label.caloriesPercent
                muted: true
                horizontalAlignment: Text.AlignRight
            }
            Glyph {
                visible: card.editable
                name: "chevron-right"
                size: Theme.glyphSmall
                color: Theme.faint
            }
        }
    }
    Divider {
        Layout.fillWidth: true
    }
    FactRow {
        field: "Fat"
        editable: card.editable
        onClicked: card.rowTapped(field)
        caption: "Fat"
        grams: card.label.fat
        share: card.label.fatPercent
        mark: Theme.fat
    }
    FactRow {
        field: "Carbs"
        editable: card.editable
        onClicked: card.rowTapped(field)
        caption: "Carbohydrates"
        grams: card.label.carbs
        share: card.label.carbsPercent
        mark: Theme.carbs
    }
    FactRow {
        field: "Fiber"
        editable: card.editable
        onClicked: card.rowTapped(field)
        caption: "Fiber"
        grams: card.label.fiber
        mark: Theme.fiber
        indented: true
    }
    FactRow {
        field: "SugarAlcohol"
        editable: card.editable
        onClicked: card.rowTapped(field)
        caption: "Sugar Alcohol"
        grams: card.label.sugarAlcohol
        indented: true
        visible: card.sugarAlcoholShown
    }
    // Where the label is edited, a food without sugar alcohol keeps its row under a cover that a tap lifts.
    Pressable {
        objectName: "SugarAlcoholHider"
        Layout.fillWidth: true
        implicitHeight: Theme.touch
        horizontalPadding: 0
        visible: card.editable && !card.sugarAlcoholShown
        text: "Add sugar alcohol"
        onClicked: card.sugarAlcoholUncovered()

        contentItem: RowLayout {
            spacing: Theme.spaceSmall

            Glyph {
                Layout.leftMargin: Theme.margin
                name: "plus"
                size: Theme.glyphSmall
                color: Theme.accent
            }
            Label {
                Layout.fillWidth: true
                text: "Add sugar alcohol"
                color: Theme.accent
            }
        }
    }
    FactRow {
        field: "Protein"
        editable: card.editable
        onClicked: card.rowTapped(field)
        caption: "Protein"
        grams: card.label.protein
        share: card.label.proteinPercent
        mark: Theme.protein
    }
}
