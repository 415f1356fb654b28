import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Ildrun

// The weekly schedule: the week strip, the selected day with its dial and switches, and the set-up wizard over it all.
Item {
    id: view

    required property IldrunSchedule screen
    // Side by side where two columns fit: the dial, and the day's times and switches.
    readonly property bool wide: width >= 2 * Theme.contentWidth + Theme.space + 2 * Theme.margin

    ScreenFrame {
        id: main
        anchors.fill: parent
        maximumWidth: view.wide ? 2 * Theme.contentWidth + Theme.space : Theme.contentWidth
        title: "Schedule"
        backVisible: false
        actions: [
            IconButton {
                objectName: "EditScheduleButton"
                text: "Edit Schedule"
                glyph: "pencil"
                onClicked: view.screen.EditButtonTapped()
            }
        ]

        ScrollColumn {
            id: column
            objectName: "ScheduleColumn"
            anchors.fill: parent
            maximumWidth: main.maximumWidth
            spacing: Theme.space
            interactive: !view.screen.dragging

            WeekStripView {
                objectName: "CalendarDays"
                Layout.fillWidth: true
                week: view.screen.strip
                onPicked: day => view.screen.CalendarDaySelect(day)
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.unit

                IconButton {
                    objectName: "PreviousDayButton"
                    text: "Previous day"
                    glyph: "chevron-left"
                    onClicked: view.screen.MoveBetweenCalendarDays(false)
                }
                Pressable {
                    objectName: "CurrentDay_Text"
                    Layout.fillWidth: true
                    text: view.screen.currentDayText
                    Accessible.description: "Choose the day of the week"
                    onClicked: view.screen.CurrentDayTapped()

                    contentItem: Label {
                        text: view.screen.currentDayText
                        size: Theme.textTitle
                        weight: Font.Bold
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
                IconButton {
                    objectName: "NextDayButton"
                    text: "Next day"
                    glyph: "chevron-right"
                    onClicked: view.screen.MoveBetweenCalendarDays(true)
                }
            }
            Card {
                objectName: "WelcomeScreen"
                visible: view.screen.welcomeShown
                spacing: Theme.space

                EmptyState {
                    Layout.fillWidth: true
                    picture: "spiral-calendar"
                    title: "Plan your week of fasts"
                    text: "Give each weekday its own fast, and get a reminder before it starts and before it ends. Tap the selected day in the strip above to begin."
                }
                Button {
                    objectName: "WelcomePlanButton"
                    Layout.fillWidth: true
                    text: "Plan " + view.screen.currentDayText
                    onClicked: view.screen.CalendarDaySelect(view.screen.currentDay)
                }
            }
            GridLayout {
                Layout.fillWidth: true
                visible: !view.screen.welcomeShown
                columns: view.wide ? 2 : 1
                columnSpacing: Theme.space
                rowSpacing: Theme.space

                Card {
                    objectName: "DayCard"
                    Layout.preferredWidth: Theme.contentWidth
                    Layout.alignment: Qt.AlignTop

                    ScheduleDialView {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: Math.min(parent.width, 100 * Theme.unit)
                        Layout.preferredHeight: Layout.preferredWidth
                        screen: view.screen
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: Theme.contentWidth
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.space

                    Card {
                        objectName: "DayTimes"
                        spacing: Theme.space

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: Theme.space

                            TimeTile {
                                objectName: "StartTime_Clock"
                                caption: "Starts"
                                value: view.screen.startText
                            }
                            TimeTile {
                                objectName: "EndTime_Clock"
                                caption: "Ends"
                                value: view.screen.endText
                            }
                        }
                        Label {
                            objectName: "EmptyDayHint"
                            Layout.fillWidth: true
                            visible: view.screen.emptyDay
                            text: "No fast on " + view.screen.currentDayText + ". Tap the day in the strip to plan one."
                            muted: true
                            wrap: true
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                    Card {
                        objectName: "DaySwitches"
                        visible: view.screen.activeButtonShown || view.screen.dial.allDayShown
                        padding: 0
                        spacing: 0

                        ListRow {
                            objectName: "ActiveScheduleButton"
                            visible: view.screen.activeButtonShown
                            text: view.screen.fastActive ? "Active" : "Inactive"
                            subtitle: view.screen.fastActive ? "This fast starts on its own and sends reminders" : "Kept in the plan, but not started"
                            onClicked: view.screen.SetDayActiveOrInactive()

                            Switch {
                                objectName: view.screen.fastActive ? "ActiveTab" : "InactiveTab"
                                text: "Active"
                                on: view.screen.fastActive
                                onClicked: view.screen.SetDayActiveOrInactive()
                            }
                        }
                        ListRow {
                            objectName: "AllDayButton"
                            visible: view.screen.dial.allDayShown
                            text: "All Day"
                            subtitle: "A 24-hour fast"
                            divider: view.screen.activeButtonShown
                            onClicked: view.screen.AllDayButtonTapped()

                            Switch {
                                objectName: view.screen.dial.allDayOn ? "AllDayActiveTab" : "AllDayInactiveTab"
                                text: "All Day"
                                on: view.screen.dial.allDayOn
                                onClicked: view.screen.AllDayButtonTapped()
                            }
                        }
                    }
                }
            }
            Button {
                objectName: "SwitchToVormacksButton"
                Layout.fillWidth: true
                visible: view.screen.switchToDietsShown
                kind: Button.Secondary
                glyph: "dumbbell"
                text: "Switch to Exercise"
                onClicked: view.screen.SwitchToVormacks()
            }
            Button {
                objectName: "SwitchToDietsButton"
                Layout.fillWidth: true
                visible: view.screen.switchToDietsShown
                kind: Button.Secondary
                glyph: "utensils"
                text: "Back to Food Tracking"
                onClicked: view.screen.SwitchToDiets()
            }
        }
    }
    // Made only while it shows, which few openings of the schedule do.
    Loader {
        objectName: "SchedWizard"
        anchors.fill: parent
        active: view.screen.wizard.shown

        // qmllint disable unqualified
        sourceComponent: ScheduleWizardView {
            screen: view.screen
        }
    }

    component TimeTile: Rectangle {
        id: tile

        property string caption
        property string value

        Layout.fillWidth: true
        implicitHeight: tileColumn.implicitHeight + 2 * Theme.space
        radius: Theme.radiusSmall
        color: Theme.background
        Accessible.role: Accessible.StaticText
        Accessible.name: caption + " " + value

        ColumnLayout {
            id: tileColumn
            anchors.centerIn: parent
            spacing: 0

            Label {
                Layout.alignment: Qt.AlignHCenter
                text: tile.caption
                size: Theme.textSmall
                muted: true
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: tile.value
                size: Theme.textLarge
                weight: Font.DemiBold
            }
        }
    }
}
