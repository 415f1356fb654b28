import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Shell

// The diet editions' tutorial. Its foods and figures are examples: nothing done here is logged.
QtObject {
    // Loaded, so not bound: see kindora_lint_qml in cmake/Kindora.cmake.
    // qmllint disable unqualified
    readonly property list<Component> all: [
        Component {
            TutorialPage {
                heading: "Welcome to " + Look.edition
                text: DietIdea.current.summary

                Picture {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: Theme.margin
                    name: Theme.editionMark
                    size: Theme.pictureLarge + Theme.pictureSmall
                }
                SampleFoods {}
            }
        },
        Component {
            TutorialPage {
                id: tapping

                property var tried: null

                heading: "Tap what you eat"
                text: "Your foods are laid out as pictures. Find one by its category, its first letter or a search, and tap it."

                GridLayout {
                    columns: 3
                    columnSpacing: Theme.spaceSmall
                    rowSpacing: Theme.spaceSmall

                    Repeater {
                        model: DietIdea.current.foods

                        SampleTile {
                            required property var modelData

                            food: modelData
                            color: tapping.tried && tapping.tried[0] === text ? Theme.accentSoft : Theme.background
                            onClicked: tapping.tried = food
                        }
                    }
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: tapping.tried ? tapping.tried[0] + ": " + tapping.tried[2] + " calories a serving" : "Try one!"
                    weight: Font.DemiBold
                    color: Theme.accent
                }
            }
        },
        Component {
            TutorialPage {
                id: portion

                readonly property var amounts: [0.5, 1, 2, 3]
                property int chosen: 1

                heading: "Say how much"
                text: "Choose the amount and the meal, then tap Log Food. You can count in pieces, cups, grams or ounces."

                Picture {
                    Layout.alignment: Qt.AlignHCenter
                    name: "egg"
                    size: Theme.pictureLarge
                }
                RichLabel {
                    Layout.fillWidth: true
                    markup: portion.amounts[portion.chosen] + " large Egg · <b>" + 72 * portion.amounts[portion.chosen] + " calories</b>"
                    size: Theme.textLarge
                    horizontalAlignment: Text.AlignHCenter
                }
                SegmentedControl {
                    options: portion.amounts.map(amount => amount + "x")
                    currentIndex: portion.chosen
                    onActivated: index => portion.chosen = index
                }
            }
        },
        Component {
            TutorialPage {
                heading: "See what is left"
                text: "The counter and the bars follow your day. Calories that you leave go into your bank, and any over your goal come out of it."

                SampleTotals {}
                Card {
                    color: Theme.background
                    padding: Theme.space

                    RowLayout {
                        spacing: Theme.spaceSmall

                        Picture {
                            name: "droplet"
                            size: Theme.spaceLarge
                        }
                        RichLabel {
                            Layout.fillWidth: true
                            markup: "Water <b>4/10</b>"
                        }
                        Picture {
                            name: "pig-face"
                            size: Theme.spaceLarge
                        }
                        RichLabel {
                            markup: "Bank <b>430</b>"
                        }
                    }
                }
            }
        },
        Component {
            TutorialPage {
                heading: "Look back any time"
                text: "The Day Log lists everything by meal, with your water, weight and notes. You can change any entry, even without a connection."

                Repeater {
                    model: [["Breakfast", "2 large Egg", "egg", 144], ["Lunch", "1 cup Broccoli", "broccoli", 31], ["Dinner", "1 fillet Salmon", "salmon", 367]]

                    Card {
                        id: entry

                        required property var modelData

                        color: Theme.background
                        padding: Theme.space

                        RowLayout {
                            spacing: Theme.space

                            Picture {
                                name: entry.modelData[2]
                                size: Theme.pictureSmall
                            }
                            Column {
                                Layout.fillWidth: true

                                Label {
                                    text: entry.modelData[0]
                                    size: Theme.textSmall
                                    muted: true
                                }
                                Label {
                                    text: entry.modelData[1]
                                    weight: Font.Medium
                                }
                            }
                            Label {
                                text: entry.modelData[3]
                                weight: Font.Bold
                            }
                        }
                    }
                }
            }
        }
    ]
    // qmllint enable unqualified
}
