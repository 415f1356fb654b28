import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Vormack

ScreenFrame {
    id: view

    required property VormackMainMenu screen
    readonly property bool wide: width >= 2 * Theme.contentWidth + Theme.space + 2 * Theme.margin

    component RowCard: Card {
        padding: 0
        spacing: 0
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
                        objectName: "ProgressButton"
                        text: "Progress"
                        subtitle: "Your personal bests, exercise by exercise"
                        glyph: "trending-up"
                        chevron: true
                        onClicked: view.screen.TappedProgress()
                    }
                    ListRow {
                        objectName: "RoutinesButton"
                        text: "Ready-Made Routines"
                        subtitle: "Add a plan that trainers put together"
                        glyph: "clipboard-list"
                        chevron: true
                        divider: true
                        onClicked: view.screen.TappedRoutines()
                    }
                    ListRow {
                        objectName: "CustomExercisesButton"
                        text: "My Exercises"
                        subtitle: "The exercises you made yourself"
                        glyph: "pencil-ruler"
                        chevron: true
                        divider: true
                        onClicked: view.screen.TappedCustomExercises()
                    }
                }
                RowCard {
                    ListRow {
                        objectName: "SettingsButton"
                        text: "Settings"
                        subtitle: view.screen.switchesShown ? "Units, barbell and theme" : "Units, barbell, theme and account"
                        glyph: "settings"
                        chevron: true
                        onClicked: view.screen.TappedSettings()
                    }
                    ListRow {
                        objectName: "SupportButton"
                        text: "Help"
                        subtitle: "How Vormack works, and the tutorial"
                        glyph: "circle-question-mark"
                        chevron: true
                        divider: true
                        onClicked: view.screen.TappedCustomerSupport()
                    }
                    ListRow {
                        objectName: "ContactButton"
                        text: "Contact Support"
                        subtitle: "Ask us anything, we answer by email"
                        glyph: "message-circle"
                        divider: true
                        onClicked: view.screen.TappedContact()
                    }
                }
                RowCard {
                    visible: view.screen.switchesShown

                    ListRow {
                        objectName: "SwitchToIldrunButton"
                        text: "Fasting"
                        subtitle: "Time your fasts and keep a weekly schedule"
                        glyph: "timer"
                        onClicked: view.screen.SwitchToIldrun()
                    }
                    ListRow {
                        objectName: "SwitchToDietsButton"
                        text: "Back to Food Logging"
                        subtitle: "Leave exercise for your food diary"
                        glyph: "utensils"
                        divider: true
                        onClicked: view.screen.SwitchToDiets()
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: Theme.space

                SectionTitle {
                    visible: links.visible
                    text: "More from Us"
                }
                RowCard {
                    id: links
                    objectName: "LinkButtonGrid"
                    visible: view.screen.appLinks.length > 0

                    Repeater {
                        model: view.screen.appLinks

                        LinkButtonView {
                            required property LinkButton modelData

                            link: modelData
                            divider: y > 0
                        }
                    }
                }
                RowCard {
                    ListRow {
                        objectName: "DeleteAllLogsButton"
                        text: "Delete All Exercise Logs"
                        subtitle: "Erase every session you have recorded"
                        glyph: "trash-2"
                        destructive: true
                        onClicked: view.screen.TappedDeleteAllLogs()
                    }
                    ListRow {
                        objectName: "DeleteAllVormacksButton"
                        text: "Delete All Vormacks"
                        subtitle: "Erase every plan and its exercises"
                        glyph: "trash-2"
                        destructive: true
                        divider: true
                        onClicked: view.screen.TappedDeleteAllVormacksAndBlueprints()
                    }
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.spaceSmall

                    Picture {
                        name: "mark-vormack"
                        size: Theme.pictureSmall
                    }
                    Label {
                        objectName: "VersionText"
                        text: "Vormack " + view.screen.versionText
                        size: Theme.textSmall
                        muted: true
                    }
                }
            }
        }
    }
}
