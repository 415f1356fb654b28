import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Vormack

// The exercise scene's bar of main destinations; the session screen turns it off while it sets a session up.
Rectangle {
    id: bar

    required property VormackToolbar manager

    implicitHeight: Theme.bottomBarHeight + FormFactor.safeBottom
    color: Theme.card

    Divider {
        width: parent.width
    }
    RowLayout {
        objectName: "ToolbarPanel"
        x: (bar.width - width) / 2
        width: Math.min(bar.width - 2 * Math.max(FormFactor.safeLeft, FormFactor.safeRight, Theme.unit), Theme.contentWidth)
        spacing: 0
        enabled: !bar.manager || bar.manager.toolbarActive

        ToolbarButtonView {
            objectName: "PlansButton"
            text: "Plans"
            glyph: "dumbbell"
            accent: Theme.exercise
            stateName: "VormackSelectEditor+VormackChangeEditor+ExercisePickerWindow+VormackGrid+RoutinePicker+ExerciseGoalWindow"
            onClicked: bar.manager.PushVormackGridOrEditor()
        }
        ToolbarButtonView {
            objectName: "HistoryButton"
            text: "History"
            glyph: "history"
            accent: Theme.exercise
            stateName: "ExerciseLogsWindow"
            onClicked: bar.manager.PushDayLogReview()
        }
        ToolbarButtonView {
            objectName: "ProgressButton"
            text: "Progress"
            glyph: "chart-column"
            accent: Theme.exercise
            stateName: "ExerciseStats"
            onClicked: bar.manager.PushProgressReport()
        }
        ToolbarButtonView {
            objectName: "MenuButton"
            text: "Menu"
            glyph: "menu"
            accent: Theme.exercise
            stateName: "VormackMainMenu+VormackSettings+VormackCustomerSupport+CustomExerciseEditor+CustomExerciseWizard"
            onClicked: bar.manager.PushMainMenu()
        }
    }
}
