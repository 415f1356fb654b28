pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Shell

ScreenFrame {
    id: view

    required property BMRCalculator screen

    component CaptionedSlider: Slider {
        id: slider

        property alias text: caption.text

        Layout.topMargin: Theme.spaceLarge
        snapMode: Slider.SnapAlways
        Accessible.name: text

        Label {
            id: caption
            y: -height
            weight: Font.Medium
        }
    }

    function enter(name, value) {
        screen[name] = value;
        screen.UpdateCalories();
    }

    title: "Calorie Calculator"
    onBack: screen.PopFromStack()

    ScrollColumn {
        anchors.fill: parent

        Card {
            spacing: 0

            Label {
                objectName: "CalorieGoalText"
                Layout.alignment: Qt.AlignHCenter
                text: view.screen.calorieGoalText
                size: Theme.textTitle
                weight: Font.Bold
                color: Theme.edition
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: "Estimated daily use at rest"
                muted: true
            }
        }
        Card {
            spacing: Theme.spaceSmall

            SegmentedControl {
                options: ["Male", "Female"]
                currentIndex: view.screen.male ? 0 : 1
                onActivated: index => view.enter("male", index === 0)
            }
            SegmentedControl {
                objectName: "MetricToggle"
                options: ["Pounds, feet", "Metric"]
                currentIndex: view.screen.metric ? 1 : 0
                onActivated: index => view.enter("metric", index === 1)
            }
            NumberField {
                objectName: "GoalWeight"
                maximumLength: 6
                text: view.screen.weight
                placeholderText: "Weight"
                suffix: view.screen.weightText
                onTextEdited: view.enter("weight", text)
            }
            CaptionedSlider {
                objectName: "HeightSlider"
                text: view.screen.heightText
                from: 4
                to: 7.5
                stepSize: 1 / 12
                value: view.screen.feet
                onMoved: view.enter("feet", value)
            }
            CaptionedSlider {
                objectName: "AgeSlider"
                text: view.screen.ageText
                from: 15
                to: 100
                stepSize: 1
                value: view.screen.age
                onMoved: view.enter("age", value)
            }
        }
        Card {
            spacing: 0

            Repeater {
                model: [["carbs", "CarbPercent"], ["fat", "FatPercent"], ["protein", "ProteinPercent"]]

                CaptionedSlider {
                    required property var modelData

                    objectName: modelData[1]
                    text: view.screen.percentLabels[modelData[0]]
                    to: 100
                    stepSize: 1
                    value: view.screen.percents[modelData[0]]
                    onMoved: view.screen.PercentChanged(modelData[0], Math.round(value))
                }
            }
        }
    }
}
