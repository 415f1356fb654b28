import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Ildrun

ScreenFrame {
    id: view

    required property IldrunMainMenu screen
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
                        objectName: "SettingsButton"
                        text: "Settings"
                        subtitle: "Units, reminders, the timer and your account"
                        glyph: "settings"
                        chevron: true
                        onClicked: view.screen.TappedSettings()
                    }
                    ListRow {
                        objectName: "SupportButton"
                        text: "Help"
                        subtitle: "How fasting with Ildrun works"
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
                        onClicked: view.screen.TappedContactForm()
                    }
                }
                RowCard {
                    ListRow {
                        objectName: "BeforeAfterButton"
                        text: "Before/After"
                        subtitle: "Your latest fast's photos, before and after"
                        glyph: "images"
                        chevron: true
                        onClicked: view.screen.TappedBeforeAfter()
                    }
                    ListRow {
                        objectName: "SwitchToVormacksButton"
                        visible: view.screen.switchesShown
                        text: "Exercise"
                        subtitle: "Plan workouts and record your sessions"
                        glyph: "dumbbell"
                        divider: true
                        onClicked: view.screen.SwitchToVormacks()
                    }
                    ListRow {
                        objectName: "SwitchToDietsButton"
                        visible: view.screen.switchesShown
                        text: "Back to Food Logging"
                        subtitle: "Leave fasting for your food diary"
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
                        objectName: "DeleteAllFastsButton"
                        text: "Delete All Fasts"
                        subtitle: "Erase every fast you have recorded"
                        glyph: "trash-2"
                        destructive: true
                        onClicked: view.screen.TappedDeleteAllFasts()
                    }
                }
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
