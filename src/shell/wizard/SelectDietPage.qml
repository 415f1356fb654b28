pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Shell

WizardPage {
    id: page

    required property AccountWizard screen
    readonly property var nutrients: [["Carbs", Theme.carbs], ["Fat", Theme.fat], ["Protein", Theme.protein]]

    picture: screen.plans.length > 3 ? "" : "fork-and-knife-with-plate"
    heading: "Choose your plan"
    help: "It divides your daily calories between carbs, fat and protein."

    Repeater {
        model: page.screen.plans

        ChoiceCard {
            id: card

            required property DietPlanButton modelData

            text: modelData.title
            subtitle: modelData.subtitle
            picture: modelData.picture
            selected: page.screen.selectedPlan === modelData
            onClicked: page.screen.SelectDietPlan(modelData)

            Row {
                id: split
                width: parent.width
                topPadding: Theme.unit
                spacing: Theme.stroke

                Repeater {
                    model: page.nutrients.length

                    Rectangle {
                        required property int index

                        width: (split.width - 2 * split.spacing) * card.modelData.shares[index]
                        height: Theme.barThickness
                        radius: height / 2
                        color: page.nutrients[index][1]
                    }
                }
            }
        }
    }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.margin

        Repeater {
            model: page.nutrients

            Label {
                required property var modelData

                leftPadding: Theme.space
                text: modelData[0]
                size: Theme.textSmall
                muted: true

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.spaceSmall
                    height: width
                    radius: width / 2
                    color: parent.modelData[1]
                }
            }
        }
    }
}
