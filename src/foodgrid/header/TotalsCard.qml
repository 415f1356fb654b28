import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.FoodGrid

// The calorie counter and the nutrient bars, over the water meter and the calorie bank.
Rectangle {
    id: card

    required property FoodGrid screen
    // The bars stand under the counter instead of beside it.
    property bool stacked: false
    // The bars stand two by two.
    property bool paired: false
    readonly property GridHeader header: screen.header

    component GoalBar: NutrientBar {
        required property Counter counter

        Layout.preferredWidth: 1
        figure: counter.value
        value: counter.fraction
        over: counter.over
    }
    component Figure: Label {
        anchors.verticalCenter: parent.verticalCenter
        weight: Font.Bold
    }
    component Caption: Label {
        anchors.verticalCenter: parent.verticalCenter
        muted: true
    }

    objectName: "GridStatsHolder"
    implicitHeight: rule.y + Theme.touch
    radius: Theme.radius
    color: Theme.card

    Pressable {
        id: counter
        objectName: "CalorieButton"
        x: Theme.spaceSmall
        y: Theme.spaceSmall
        width: card.stacked ? card.width - 2 * x : Math.min(card.width * 0.4, 48 * Theme.unit)
        height: card.stacked ? 28 * Theme.unit : Math.max(bars.height + Theme.spaceSmall, 22 * Theme.unit)
        text: card.header.calories.value + " " + card.header.caption
        Accessible.description: "Switch between remaining and consumed"
        onClicked: card.screen.ChangeTressinCount()

        Column {
            x: Theme.spaceSmall
            // Syncing comes and goes with every food, so the status line has its room whether it shows or not.
            y: Math.round((counter.height - 22 * Theme.unit) / 2)
            width: counter.width - x

            Row {
                width: parent.width
                spacing: Theme.unit

                // The older grid points the way the calories count.
                Glyph {
                    id: calorieArrow
                    objectName: "CalorieArrow"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.header.calorieArrow
                    name: "arrow-up"
                    rotation: card.header.countingDown ? 180 : 0
                    color: calorieText.color
                }
                Label {
                    id: calorieText
                    objectName: "CalorieText"
                    width: parent.width - (calorieArrow.visible ? calorieArrow.width + parent.spacing : 0)
                    height: Theme.buttonHeight
                    text: card.header.calories.value
                    size: Theme.textHero
                    weight: Font.Bold
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.textBody
                    color: card.header.calories.over ? Theme.danger : !card.header.countingDown ? Theme.accent : card.header.calorieArrow ? Theme.success : Theme.edition
                }
            }
            Label {
                objectName: "MacroCountdownText"
                width: parent.width
                text: card.header.caption
                size: Theme.textSmall
                muted: true
            }
            Row {
                visible: card.screen.status.text !== ""
                topPadding: Theme.unit
                spacing: Theme.unit

                Glyph {
                    anchors.verticalCenter: parent.verticalCenter
                    name: card.screen.status.offline ? "cloud-off" : "cloud-upload"
                    size: Theme.textSmall
                }
                Label {
                    objectName: "NetworkMessage"
                    text: card.screen.status.text
                    size: Theme.textSmall
                    muted: true
                }
            }
        }
    }
    GridLayout {
        id: bars
        x: card.stacked ? Theme.margin : counter.x + counter.width + Theme.spaceSmall
        y: card.stacked ? counter.y + counter.height : counter.y + Math.round((counter.height - height) / 2)
        width: card.width - x - Theme.margin
        columns: card.paired && (card.header.trackFiber || card.width > Theme.contentWidth) ? (card.header.trackFiber ? 2 : 3) : 1
        columnSpacing: card.width > Theme.contentWidth ? Theme.spaceLarge : Theme.space
        rowSpacing: card.stacked ? Theme.margin : card.paired && card.header.trackFiber ? Theme.space : Theme.unit + Theme.hairline

        GoalBar {
            objectName: "CarbSlider"
            text: card.header.carbsName
            counter: card.header.carbs
            fill: Theme.carbs
        }
        GoalBar {
            objectName: "FatSlider"
            text: "Fat"
            counter: card.header.fat
            fill: Theme.fat
        }
        GoalBar {
            objectName: "ProteinSlider"
            text: "Protein"
            counter: card.header.protein
            fill: Theme.protein
        }
        GoalBar {
            objectName: "FiberSlider"
            visible: card.header.trackFiber
            text: "Fiber"
            counter: card.header.fiber
            fill: Theme.fiber
        }
    }
    Divider {
        id: rule
        x: Theme.margin
        y: card.stacked ? bars.y + bars.height + Theme.spaceLarge : counter.y + counter.height + Theme.spaceSmall
        width: card.width - 2 * x
    }
    Pressable {
        objectName: "WaterButton"
        x: Theme.spaceSmall
        y: rule.y
        horizontalPadding: Theme.spaceSmall
        text: "Water " + card.header.waterText
        onClicked: card.screen.TapWater()

        contentItem: Row {
            spacing: Theme.spaceSmall

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.margin
                height: Theme.spaceLarge
                radius: Theme.unit
                color: Theme.waterSoft

                Rectangle {
                    objectName: "WaterMeter"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.height * card.header.water
                    radius: parent.radius
                    color: Theme.water
                }
            }
            Caption { text: "Water" }
            Figure { text: card.header.waterText }
        }
    }
    Pressable {
        objectName: "BankButton"
        x: card.width - width - Theme.spaceSmall
        y: rule.y
        horizontalPadding: Theme.spaceSmall
        text: "Bank " + card.header.bank.value
        onClicked: card.screen.day.ModifyBank()

        contentItem: Row {
            spacing: Theme.spaceSmall

            BankFigure {
                anchors.verticalCenter: parent.verticalCenter
                header: card.header
            }
            Caption { text: "Bank" }
            Figure {
                objectName: "BankText"
                text: card.header.bank.value
            }
        }
    }
}
