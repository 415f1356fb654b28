import QtQuick
import Kindora.DayLog
import Kindora.Ui

// A meal's picture, name and servings, each a button that changes it, over what one serving holds.
Rectangle {
    id: card

    required property MealCreatorWindow screen
    readonly property var totals: screen.totals

    component Field: Pressable {
        id: field

        property alias value: caption.text
        property alias size: caption.size
        property alias weight: caption.weight
        property alias textColor: caption.color
        property alias glyph: symbol.name

        horizontalPadding: Theme.spaceSmall
        Accessible.description: value

        contentItem: Item { // qmllint disable deferred-property-id
            Label {
                id: caption
                width: parent.width - symbol.width - Theme.spaceSmall
                height: parent.height
                wrap: true
                maximumLineCount: 2
            }
            Glyph {
                id: symbol
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.glyphMedium
            }
        }
    }
    component Share: Column {
        property alias markup: grams.markup
        property alias percent: share.text
        property alias value: bar.value
        property alias fill: bar.fill

        width: parent.width
        spacing: Theme.stroke

        RichLabel {
            id: grams
            width: parent.width
            size: Theme.textSmall
            weight: Font.Medium

            Label {
                id: share
                anchors.right: parent.right
                size: Theme.textSmall
                muted: true
            }
        }
        ProgressBar {
            id: bar
            width: parent.width
        }
    }

    implicitHeight: shares.y + shares.height + Theme.margin
    radius: Theme.radius
    color: Theme.card

    Pressable {
        id: icon
        objectName: "MealIconImage"
        x: Theme.margin
        y: Theme.margin
        width: 20 * Theme.unit
        height: width
        radius: Theme.radius
        color: Theme.background
        text: "Change the picture"
        onClicked: card.screen.ChangeIcon()

        Picture {
            anchors.centerIn: parent
            size: 14 * Theme.unit
            source: card.screen.mealIcon
        }
        Rectangle {
            x: icon.width - width + Theme.unit
            y: x
            width: 7 * Theme.unit
            height: width
            radius: width / 2
            color: Theme.accentSoft
            border.color: Theme.card
            border.width: Theme.stroke

            Glyph {
                anchors.centerIn: parent
                name: "image"
                size: Theme.glyphTiny
                color: Theme.accent
            }
        }
    }
    Field {
        id: name
        objectName: "MealNameText"
        x: icon.x + icon.width + Theme.spaceSmall
        y: Theme.space
        width: card.width - x - Theme.spaceSmall
        text: "Change the name"
        value: card.screen.mealNameText
        size: Theme.textLarge
        weight: Font.Bold
        textColor: card.screen.named ? Theme.text : Theme.muted
        glyph: "pencil"
        onClicked: card.screen.ChangeName()
    }
    Field {
        id: servings
        objectName: "ServingText"
        x: name.x
        y: name.y + name.height
        width: name.width
        text: "Change the servings"
        value: card.screen.servingText
        weight: Font.DemiBold
        textColor: Theme.accent
        glyph: "pencil"
        onClicked: card.screen.ChangePortion()
    }
    Divider {
        id: line
        x: Theme.margin
        y: icon.y + icon.height + Theme.margin
        width: card.width - 2 * x
    }
    Column {
        anchors.verticalCenter: shares.verticalCenter
        x: Theme.margin
        width: shares.x - x - Theme.spaceSmall

        Label {
            objectName: "CaloriesText"
            width: parent.width
            height: Theme.buttonHeight
            text: card.totals.caloriesText
            size: Theme.textHero
            weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.textLarge
        }
        Label {
            width: parent.width
            text: "Calories per serving"
            size: Theme.textSmall
            muted: true
        }
    }
    Column {
        id: shares
        x: Math.round(card.width * 0.46)
        y: line.y + Theme.space
        width: card.width - x - Theme.margin
        spacing: Theme.barThickness

        Share {
            objectName: "CarbsText"
            markup: card.totals.carbsText
            value: card.totals.carbsShare
            percent: card.totals.carbsPercent
            fill: Theme.carbs
        }
        Share {
            objectName: "FatText"
            markup: card.totals.fatText
            value: card.totals.fatShare
            percent: card.totals.fatPercent
            fill: Theme.fat
        }
        Share {
            objectName: "ProteinText"
            markup: card.totals.proteinText
            value: card.totals.proteinShare
            percent: card.totals.proteinPercent
            fill: Theme.protein
        }
    }
}
