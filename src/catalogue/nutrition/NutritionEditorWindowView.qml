import QtQuick
import QtQuick.Layouts
import Kindora.Catalogue
import Kindora.Ui

// The food on its label, each row tapped to change it, with a search of the catalogue for its values.
ScreenFrame {
    id: view

    required property NutritionEditorWindow screen

    title: "Nutrition Facts"
    onBack: screen.Cancel()
    Keys.onEscapePressed: screen.Cancel()

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.space
        topPadding: Theme.spaceSmall

        NutritionLabelView {
            objectName: "Label"
            label: view.screen.label
            editable: true
            favoriteShown: true
            nameShown: true
            nameEditable: view.screen.nameEditable
            sugarAlcoholShown: !view.screen.sugarAlcoholHidden
            onSugarAlcoholUncovered: view.screen.UncoverSugarAlcohol()
            onRowTapped: field => {
                if (field !== "DisplayName" || view.screen.nameEditable)
                    view.screen.SetValue(field);
            }
        }
        Button {
            objectName: "SearchButton"
            Layout.fillWidth: true
            visible: view.screen.searchShown
            kind: Button.Secondary
            glyph: "search"
            text: "Find the values in the catalogue"
            onClicked: view.screen.SearchDatabase()
        }
        Button {
            objectName: "SourceLinkButton"
            Layout.fillWidth: true
            visible: view.screen.sourceLink !== ""
            kind: Button.Plain
            text: "Where the values come from"
            onClicked: view.screen.OpenSourceLink()
        }
    }

    footer: Button {
        objectName: "SaveButton"
        Layout.fillWidth: true
        focus: true
        text: "Save"
        onClicked: view.screen.Save()
    }
}
