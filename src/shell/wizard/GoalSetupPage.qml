import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Kindora.Ui
import Kindora.Shell

WizardPage {
    id: page

    required property CaloriePace calories

    component Arc: ShapePath {
        id: arc

        required property real diameter
        property real fraction: 1

        strokeWidth: Theme.space
        fillColor: Theme.clear
        capStyle: ShapePath.RoundCap

        PathAngleArc {
            centerX: arc.diameter / 2
            centerY: centerX
            radiusX: (arc.diameter - arc.strokeWidth) / 2
            radiusY: radiusX
            startAngle: -90
            sweepAngle: 360 * arc.fraction
        }
    }

    heading: "Your daily goal"
    help: "Slide to set your pace, or tap the number to type your own."

    Card {
        spacing: 0

        Pressable {
            id: ring
            objectName: "CalorieGoalButton"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: (page.height > 140 * Theme.unit ? 56 : 44) * Theme.unit
            implicitHeight: implicitWidth
            radius: width / 2
            text: "Change the calorie goal"
            onClicked: page.calories.SetCalorieGoal()

            Shape {
                objectName: "CalorieRadialFill"
                anchors.fill: parent
                antialiasing: true

                Arc {
                    diameter: ring.width
                    strokeColor: Theme.line
                }
                Arc {
                    diameter: ring.width
                    fraction: page.calories.fill
                    strokeColor: Theme.edition
                }
            }
            Column {
                anchors.centerIn: parent

                Label {
                    objectName: "CalorieGoalText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: page.calories.calorieGoal
                    size: Theme.textHero
                    weight: Font.Bold
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "calories a day"
                    muted: true
                }
                Glyph {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: Theme.spaceLarge + Theme.unit
                    name: "pencil"
                    size: Theme.glyphSmall
                    color: Theme.accent
                }
            }
        }
        Slider {
            objectName: "SpeedMultiplierSlider"
            Layout.topMargin: Theme.spaceSmall
            from: page.calories.lowestPace
            to: page.calories.highestPace
            stepSize: 0.01
            snapMode: Slider.SnapAlways
            value: page.calories.pace
            Accessible.name: "Pace"
            onMoved: page.calories.SliderChanged(value)
        }
        RowLayout {
            Label {
                objectName: "SpeedSliderTopText"
                Layout.fillWidth: true
                text: page.calories.lowPaceText
                muted: true
            }
            Label {
                objectName: "SpeedSliderBottomText"
                text: page.calories.highPaceText
                muted: true
            }
        }
    }
    Card {
        color: page.calories.warning ? Theme.dangerSoft : Theme.card

        RowLayout {
            spacing: Theme.space

            Picture {
                name: page.calories.warning ? "warning" : "spiral-calendar"
            }
            RichLabel {
                objectName: "EstimateText"
                Layout.fillWidth: true
                markup: page.calories.estimate
            }
        }
    }
}
