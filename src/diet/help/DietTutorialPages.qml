import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Diet

// The diet editions' tutorial. Its foods and figures are examples: nothing done here is logged.
QtObject {
    id: pages

    required property IntroTutorial tutorial

    // Loaded, so not bound: see kindora_lint_qml in cmake/Kindora.cmake.
    // qmllint disable unqualified
    readonly property list<Component> all: [
        Component {
            TutorialPage {
                heading: "Welcome to " + Look.edition
                text: DietIdea.summary

                Picture {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: Theme.margin
                    name: Theme.editionMark
                    size: Theme.pictureHero
                }
                SampleFoods {}
            }
        },
        Component {
            TutorialPage {
                heading: "Tap what you eat"
                text: "Your foods are laid out as pictures. Find one by its category, its first letter or a search, and tap it."

                GridLayout {
                    columns: 3
                    columnSpacing: Theme.spaceSmall
                    rowSpacing: Theme.spaceSmall

                    Repeater {
                        model: DietIdea.foods

                        SampleTile {
                            required property var modelData
                            required property int index

                            food: modelData
                            color: pages.tutorial.triedFood === index ? Theme.accentSoft : Theme.background
                            onClicked: pages.tutorial.TryFood(index, food[0], food[2])
                        }
                    }
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: pages.tutorial.triedText
                    weight: Font.DemiBold
                    color: Theme.accent
                }
            }
        },
        Component {
            TutorialPage {
                heading: "Say how much"
                text: "Choose the amount and the meal, then tap Log Food. You can count in pieces, cups, grams or ounces."

                Picture {
                    Layout.alignment: Qt.AlignHCenter
                    name: "egg"
                    size: Theme.pictureLarge
                }
                RichLabel {
                    Layout.fillWidth: true
                    markup: pages.tutorial.portionMarkup
                    size: Theme.textLarge
                    horizontalAlignment: Text.AlignHCenter
                }
                SegmentedControl {
                    options: pages.tutorial.portionOptions
                    currentIndex: pages.tutorial.portion
                    onActivated: index => pages.tutorial.ChoosePortion(index)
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
                    model: pages.tutorial.dayExample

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
