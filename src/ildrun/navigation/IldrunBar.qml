import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Ildrun

// The fast scene's bar of main destinations, and the one-time hint that introduces the weekly schedule. The hint
// stands above the bar in room of its own, so that the screen ends above it and nothing of the screen lies under it.
Item {
    id: bar

    required property IldrunToolbar manager
    readonly property int shownIcons: manager ? manager.shownIcons : 4

    implicitHeight: strip.y + strip.height

    // The screens' background goes on behind the hint.
    Rectangle {
        width: parent.width
        height: strip.y
        visible: height > 0
        color: Theme.background
    }
    Rectangle {
        id: strip
        y: tutorial.item ? tutorial.height + 2 * Theme.space : 0
        width: bar.width
        height: Theme.bottomBarHeight + FormFactor.safeBottom
        color: Theme.card

        Divider {
            width: parent.width
        }
    }
    RowLayout {
        id: buttons
        objectName: "ToolbarButtonsPanel"
        x: (bar.width - width) / 2
        y: strip.y
        width: Math.min(bar.width - 2 * Math.max(FormFactor.safeLeft, FormFactor.safeRight, Theme.unit), Theme.contentWidth)
        spacing: 0

        ToolbarButtonView {
            objectName: "FastButton"
            text: "Fast"
            glyph: "timer"
            accent: Theme.fasting
            stateName: "FastScreen+SelectScreen+CustomTimeScreen+GoalScreen"
            opacity: bar.shownIcons > 0 ? 1 : 0
            onClicked: bar.manager.PushFastOrSelect()

            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.quick
                }
            }
        }
        ToolbarButtonView {
            id: schedule
            objectName: "ScheduleButton"
            text: "Schedule"
            glyph: "calendar-days"
            accent: Theme.fasting
            stateName: "IldrunSchedule"
            opacity: bar.shownIcons > 1 ? 1 : 0
            onClicked: {
                bar.manager.CloseSchedTutorial();
                bar.manager.PushSchedule();
            }

            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.quick
                }
            }
        }
        ToolbarButtonView {
            objectName: "HistoryButton"
            text: "History"
            glyph: "history"
            accent: Theme.fasting
            stateName: "LogsScreen"
            opacity: bar.shownIcons > 2 ? 1 : 0
            onClicked: bar.manager.PushLogs()

            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.quick
                }
            }
        }
        ToolbarButtonView {
            objectName: "MenuButton"
            text: "Menu"
            glyph: "menu"
            accent: Theme.fasting
            stateName: "IldrunMainMenu+IldrunSettings+SupportScreen+ComparisonScreen"
            opacity: bar.shownIcons > 3 ? 1 : 0
            onClicked: bar.manager.PushMainMenu()

            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.quick
                }
            }
        }
    }
    Loader {
        id: tutorial
        readonly property real pointX: buttons.x + schedule.x + schedule.width / 2

        x: Math.max(Theme.margin, Math.min(pointX - width / 2, bar.width - width - Theme.margin))
        y: Theme.space
        active: !!bar.manager && bar.manager.schedTutorialShown
        // Loaded, so not bound: see kindora_lint_qml in cmake/Kindora.cmake.
        // qmllint disable unqualified
        sourceComponent: Pressable {
            id: hint
            objectName: "SchedTutorialPanel"
            text: "Fast on a plan: give each weekday a start and a length in Schedule, and we will remind you when each fast begins and ends."
            width: Math.min(96 * Theme.unit, bar.width - 2 * Theme.margin)
            padding: Theme.space
            color: Theme.card
            borderColor: Theme.fasting
            radius: Theme.radius
            onClicked: {
                bar.manager.CloseSchedTutorial();
                bar.manager.PushSchedule();
            }

            contentItem: RowLayout {
                spacing: Theme.spaceSmall

                Glyph {
                    Layout.alignment: Qt.AlignTop
                    name: "calendar-clock"
                    color: Theme.fasting
                }
                Label {
                    Layout.fillWidth: true
                    text: hint.text
                    wrap: true
                    weight: Font.Medium
                }
                IconButton {
                    Layout.alignment: Qt.AlignTop
                    objectName: "SchedTutorialClose"
                    glyph: "x"
                    text: "Close"
                    onClicked: bar.manager.CloseSchedTutorial()
                }
            }

            Shadow {
                z: -3
                width: hint.width
                height: hint.height
                radius: hint.radius
            }
            Rectangle {
                x: tutorial.pointX - tutorial.x - width / 2
                y: hint.height - height / 2
                z: -2
                width: Theme.space
                height: width
                rotation: 45
                color: Theme.card
                border.color: Theme.fasting
                border.width: Theme.hairline
            }
        }
        // qmllint enable unqualified
    }
}
