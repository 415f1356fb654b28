import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Diet

ScreenFrame {
    id: view

    required property MainMenu screen
    readonly property bool wide: width >= 2 * Theme.contentWidth + Theme.space + 2 * Theme.margin
    readonly property bool hasWebLinks: screen.hasRecipeBlog || screen.hasHandbook || screen.hasPlumfall

    component RowCard: Card {
        padding: 0
        spacing: 0
    }
    component WebRow: ListRow {
        Accessible.role: Accessible.Link

        Glyph {
            name: "external-link"
        }
    }

    title: "Menu"
    backVisible: false

    ScrollColumn {
        anchors.fill: parent
        maximumWidth: view.wide ? 2 * Theme.contentWidth + Theme.space : Theme.contentWidth

        // Side by side on a wide screen, the one above the other on a narrow one.
        GridLayout {
            Layout.fillWidth: true
            columns: view.wide ? 2 : 1
            columnSpacing: Theme.space
            rowSpacing: Theme.space

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: Theme.space


                RowCard {
                    ListRow {
                        objectName: "SettingsButton"
                        text: "Settings"
                        subtitle: "About you, units and reminders"
                        glyph: "settings"
                        chevron: true
                        onClicked: view.screen.SettingsMenuTapped()
                    }
                    ListRow {
                        objectName: "NutritionGoalsButton"
                        text: "Nutrition Goals"
                        subtitle: "Calories, carbs, fat and protein for each day"
                        glyph: "target"
                        chevron: true
                        divider: true
                        onClicked: view.screen.NutritionGoalViewerTapped()
                    }
                    ListRow {
                        objectName: "EditFoodGridButton"
                        text: "Edit Food Grid"
                        subtitle: "Choose which foods are shown"
                        glyph: "layout-grid"
                        chevron: true
                        divider: true
                        onClicked: view.screen.EditFoodGrid()
                    }
                    ListRow {
                        objectName: "HelpButton"
                        text: "Help"
                        subtitle: "How it works, and common questions"
                        glyph: "circle-question-mark"
                        chevron: true
                        divider: true
                        onClicked: view.screen.PushHelp()
                    }
                    ListRow {
                        objectName: "CoachingButton"
                        text: "Coaching"
                        subtitle: "Messages with your coach"
                        glyph: "message-circle"
                        chevron: true
                        divider: true
                        onClicked: view.screen.PushCoaching()
                    }
                }
                RowCard {
                    ListRow {
                        objectName: "SwitchToIldrunButton"
                        text: "Fasting"
                        subtitle: "Time your fasts and plan them for the week"
                        glyph: "timer"
                        chevron: true
                        onClicked: view.screen.SwitchToIldrun()
                    }
                    ListRow {
                        objectName: "SwitchToVormacksButton"
                        text: "Exercise"
                        subtitle: "Plan workouts and record your sessions"
                        glyph: "dumbbell"
                        chevron: true
                        divider: true
                        onClicked: view.screen.SwitchToVormacks()
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: Theme.space

                RowCard {
                    ListRow {
                        objectName: "BeforeAfterButton"
                        text: "Before/After"
                        subtitle: "Put your first and latest progress pictures side by side"
                        glyph: "images"
                        chevron: true
                        onClicked: view.screen.PushBeforeAfter()
                    }
                    ListRow {
                        objectName: "ExportButton"
                        text: "Export Day Logs"
                        subtitle: "Mail your days to yourself"
                        glyph: "mail"
                        divider: true
                        onClicked: view.screen.ExportDayLogs()
                    }
                    ListRow {
                        objectName: "ContactButton"
                        text: "Contact Support"
                        subtitle: "Ask us anything, we answer by email"
                        glyph: "message-circle"
                        divider: true
                        onClicked: view.screen.PushContact()
                    }
                }
                // Made only while it has something to show. Loaded, so not bound: see kindora_lint_qml in
                // cmake/Kindora.cmake.
                Loader {
                    Layout.fillWidth: true
                    visible: active
                    active: view.hasWebLinks || view.screen.appLinks.length > 0

                    // qmllint disable unqualified
                    sourceComponent: ColumnLayout {
                        spacing: Theme.space

                        SectionTitle {
                            text: "More from Us"
                        }
                        RowCard {
                            objectName: "LinkButtonGrid"

                            WebRow {
                                visible: view.screen.hasRecipeBlog
                                text: "Recipe Blog"
                                glyph: "chef-hat"
                                onClicked: view.screen.OpenRecipeBlog()
                            }
                            WebRow {
                                visible: view.screen.hasHandbook
                                text: "Handbook"
                                glyph: "book-open"
                                divider: y > 0
                                onClicked: view.screen.OpenHandbook()
                            }
                            WebRow {
                                visible: view.screen.hasPlumfall
                                text: "Play Plumfall"
                                glyph: "gamepad-2"
                                divider: y > 0
                                onClicked: view.screen.DownloadPlumfall()
                            }
                            Repeater {
                                model: view.screen.appLinks

                                LinkButtonView {
                                    required property LinkButton modelData

                                    link: modelData
                                    divider: y > 0
                                }
                            }
                        }
                    }
                    // qmllint enable unqualified
                }
                RowCard {
                    ListRow {
                        objectName: "ResetButton"
                        text: "Reset to Day 1"
                        subtitle: "Erase all of your day logs"
                        glyph: "rotate-ccw"
                        destructive: true
                        onClicked: view.screen.PromptReset()
                    }
                }
                // The mark beside the version, so that a phone shows the whole menu above its bar.
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.spaceSmall

                    Picture {
                        name: Theme.editionMark
                        size: Theme.pictureSmall
                    }
                    Label {
                        objectName: "VersionText"
                        text: Look.edition + " " + view.screen.versionText
                        size: Theme.textSmall
                        muted: true
                    }
                }
            }
        }
    }
}
