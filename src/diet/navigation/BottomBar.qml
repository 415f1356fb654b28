import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Diet

// The diet scene's bar of main destinations.
Rectangle {
    id: bar

    required property Toolbar manager
    readonly property point dayLogCentre: Qt.point(buttons.x + dayLog.x + dayLog.width / 2, Window.height - height + dayLog.height / 2)

    implicitHeight: Theme.bottomBarHeight + FormFactor.safeBottom
    color: Theme.card
    onDayLogCentreChanged: if (manager)
        manager.dayLogsButtonCentre = dayLogCentre

    Divider {
        width: parent.width
    }
    RowLayout {
        id: buttons
        objectName: "Toolbar_ButtonPanel"
        x: (bar.width - width) / 2
        width: Math.min(bar.width - 2 * Math.max(FormFactor.safeLeft, FormFactor.safeRight, Theme.unit), Theme.contentWidth)
        spacing: 0

        ToolbarButtonView {
            objectName: "FoodGridButton"
            text: "Foods"
            glyph: "layout-grid"
            stateName: "FoodGrid+v8FoodGrid"
            onClicked: bar.manager.FoodGridTapped()
        }
        ToolbarButtonView {
            id: dayLog
            objectName: "DayLogsButton"
            text: "Day Log"
            glyph: "notebook-text"
            stateName: "FoodLogWindow"
            onClicked: bar.manager.PushFoodLogWindow()
        }
        ToolbarButtonView {
            objectName: "ProgressButton"
            text: "Progress"
            glyph: "chart-column"
            stateName: "StatsWindow"
            onClicked: bar.manager.PushStatsWindow()
        }
        ToolbarButtonView {
            objectName: "ProfileButton"
            text: "Profile"
            glyph: "circle-user-round"
            stateName: "UserProfileWindow"
            onClicked: bar.manager.PushUIToolBarButtons("UserProfileWindow")

            Rectangle {
                objectName: "Toolbar_LoginBlinker"
                x: parent.width / 2 + Theme.spaceSmall
                y: Theme.spaceSmall
                width: Theme.space
                height: width
                radius: width / 2
                visible: !!bar.manager && bar.manager.loginIndicatorActive
                color: Theme.danger
                border.color: Theme.card
                border.width: Theme.stroke
                Accessible.role: Accessible.Indicator
                Accessible.name: "Logged out"
            }
        }
        ToolbarButtonView {
            objectName: "MenuButton"
            text: "Menu"
            glyph: "menu"
            stateName: "MainMenu+SettingsMenu+HelpMenu+FoodGridEditorWindow"
            onClicked: bar.manager.PushMainMenu()
        }
    }
    Loader {
        x: Math.max(Theme.margin, bar.dayLogCentre.x - width / 2)
        y: -height - Theme.space
        active: !!bar.manager && bar.manager.tutorialPanelShown
        // Loaded, so not bound: see kindora_lint_qml in cmake/Kindora.cmake.
        // qmllint disable unqualified
        sourceComponent: Pressable {
            id: hint
            objectName: "Toolbar_TutorialPanel"
            text: "Logged! You can see and edit it in your Day Log."
            width: 60 * Theme.unit
            padding: Theme.space
            color: Theme.accent
            onClicked: bar.manager.tutorialPanelShown = false

            contentItem: RowLayout {
                spacing: Theme.spaceSmall

                Label {
                    Layout.fillWidth: true
                    text: hint.text
                    wrap: true
                    weight: Font.Medium
                    color: Theme.textOnAccent
                }
                Glyph {
                    name: "x"
                    size: Theme.glyphSmall
                    color: Theme.textOnAccent
                }
            }

            Rectangle {
                x: bar.dayLogCentre.x - hint.parent.x - width / 2
                y: hint.height - height / 2
                z: -2
                width: Theme.space
                height: width
                rotation: 45
                color: Theme.accent
            }
        }
        // qmllint enable unqualified
    }
}
