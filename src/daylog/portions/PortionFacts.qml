import QtQuick
import QtQuick.Layouts
import Kindora.DayLog
import Kindora.Ui

// The calories and grams of a portion. A bar is what stays of the day's goal, and its pale end what the portion takes.
Rectangle {
    id: card

    required property PortionWindow portion
    property bool goalsShown: true
    property bool compact: false
    readonly property int padding: compact ? Theme.space : Theme.margin

    component Nutrient: NutrientBar {
        required property var preview
        required property bool goalShown

        width: parent.width
        figure: preview.grams
        barVisible: goalShown
        value: preview.leftAfter
        paleValue: preview.leftBefore
        over: goalShown && preview.warning
        overGlyph: "triangle-alert"
    }

    Layout.fillWidth: true
    implicitHeight: Math.max(nutrients.height, totals.height) + 2 * padding
    radius: Theme.radius
    color: Theme.card

    Column {
        id: totals
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: Theme.unit
        x: Theme.margin
        width: nutrients.x - x - Theme.spaceSmall

        Label {
            objectName: "PreviewCaloriesText"
            width: parent.width
            height: Theme.touch
            text: card.portion.caloriesText
            size: Theme.textHero
            weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.textLarge
        }
        Label {
            width: parent.width
            text: "Calories"
            size: Theme.textSmall
            muted: true
        }
        Pressable {
            id: amount
            objectName: "AmountButton"
            x: -leftPadding
            width: Math.min(parent.width + leftPadding + rightPadding, implicitWidth)
            horizontalPadding: Theme.spaceSmall
            text: "Type the amount"
            Accessible.description: card.portion.amountText
            onClicked: card.portion.ChangePortionByInput()

            contentItem: RowLayout {
                spacing: Theme.barThickness

                Label {
                    objectName: "PreviewPortionText"
                    Layout.fillWidth: true
                    text: card.portion.amountText
                    weight: Font.DemiBold
                    color: Theme.accent
                }
                Glyph {
                    name: "keyboard"
                    size: Theme.glyphSmall
                    color: Theme.accent
                }
            }
        }
    }
    Column {
        id: nutrients
        anchors.verticalCenter: parent.verticalCenter
        x: Math.round(card.width * 0.44)
        width: card.width - x - Theme.margin
        visible: !card.portion.water
        spacing: card.goalsShown && card.compact ? Theme.unit : Theme.barThickness

        Nutrient {
            objectName: "CarbAmount"
            text: card.portion.carbsName
            fill: Theme.carbs
            preview: card.portion.carbs
            goalShown: card.goalsShown
        }
        Nutrient {
            objectName: "FatAmount"
            text: "Fat"
            fill: Theme.fat
            preview: card.portion.fat
            goalShown: card.goalsShown
        }
        Nutrient {
            objectName: "ProteinAmount"
            text: "Protein"
            fill: Theme.protein
            preview: card.portion.protein
            goalShown: card.goalsShown
        }
        Nutrient {
            objectName: "FiberBarContainer"
            visible: card.portion.fiberShown
            text: "Fiber"
            fill: Theme.fiber
            preview: card.portion.fiber
            goalShown: card.goalsShown
        }
    }
    Label {
        objectName: "NoCalsText"
        x: nutrients.x
        width: nutrients.width
        height: card.height
        visible: card.portion.water
        text: visible ? "Water has no calories. It counts toward your water for the day." : ""
        muted: true
        wrap: true
    }
}
