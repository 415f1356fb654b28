import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Vormack

// The exercise edition's tutorial pages. Their plan and sets are examples: nothing done here is recorded.
QtObject {
    id: pages

    required property VormackTutorial tutorial

    // Loaded, so not bound: see kindora_lint_qml in cmake/Kindora.cmake.
    // qmllint disable unqualified
    readonly property list<Component> all: [
        Component {
            TutorialPage {
                heading: "Welcome to Vormack"
                text: "Plan your workouts, record every set as you go, and see how much stronger you get."

                Picture {
                    Layout.alignment: Qt.AlignHCenter
                    name: "mark-vormack"
                    size: Theme.pictureHero
                }
            }
        },
        Component {
            TutorialPage {
                heading: "Start from a plan"
                text: "A plan lists your exercises with the sets, reps and weight you aim for. Add a ready-made routine, or build one from the exercise library."

                Picture {
                    Layout.alignment: Qt.AlignHCenter
                    name: "clipboard"
                    size: Theme.pictureLarge
                }
                Card {
                    color: Theme.background
                    padding: Theme.space

                    Repeater {
                        model: [["Barbell Bench Press", "3 × 10 at 95 lbs"], ["Pull-Up", "3 × 8"], ["Treadmill", "20 minutes"]]

                        RowLayout {
                            id: entry

                            required property var modelData

                            Layout.fillWidth: true
                            spacing: Theme.spaceSmall

                            Glyph {
                                name: "dumbbell"
                                color: Theme.exercise
                            }
                            Label {
                                Layout.fillWidth: true
                                text: entry.modelData[0]
                                elide: Text.ElideRight
                            }
                            Label {
                                text: entry.modelData[1]
                                muted: true
                            }
                        }
                    }
                }
            }
        },
        Component {
            TutorialPage {
                heading: "Count your sets"
                text: "Each tile is a set. Try them: a tap takes a rep off, and a set that reaches its goal of " + pages.tutorial.sets[0].goal + " turns green."

                RowLayout {
                    objectName: "TutorialSets"
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.space

                    Repeater {
                        model: pages.tutorial.sets

                        Pressable {
                            id: tile

                            required property TutorialSetTapper modelData

                            objectName: "TutorialSet" + (modelData.setNumber + 1)
                            implicitWidth: 18 * Theme.unit
                            implicitHeight: 22 * Theme.unit
                            color: modelData.goalMet ? Theme.success : Theme.danger
                            Accessible.name: "Set " + (modelData.setNumber + 1) + ", " + modelData.label + " reps"
                            onClicked: modelData.Tap()

                            ColumnLayout {
                                anchors.centerIn: parent
                                spacing: 0

                                Label {
                                    Layout.alignment: Qt.AlignHCenter
                                    text: "Set " + (tile.modelData.setNumber + 1)
                                    size: Theme.textSmall
                                    color: Theme.knob
                                }
                                Label {
                                    Layout.alignment: Qt.AlignHCenter
                                    text: tile.modelData.label
                                    size: Theme.textTitle
                                    weight: Font.Bold
                                    color: Theme.knob
                                }
                                Label {
                                    Layout.alignment: Qt.AlignHCenter
                                    text: "Reps"
                                    size: Theme.textSmall
                                    color: Theme.knob
                                }
                            }
                        }
                    }
                }
            }
        },
        Component {
            TutorialPage {
                heading: "Finish and look back"
                text: "Complete a session to keep it in your history with the calories you burned, which your food diary counts too. Goals you reach can grow for next time."

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.spaceLarge

                    Picture {
                        name: "fire"
                        size: Theme.pictureLarge
                    }
                    Picture {
                        name: "chart-increasing"
                        size: Theme.pictureLarge
                    }
                    Picture {
                        name: "trophy"
                        size: Theme.pictureLarge
                    }
                }
            }
        }
    ]
}
