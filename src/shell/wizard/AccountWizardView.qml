pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Shell

ScreenFrame {
    id: view

    required property AccountWizard screen
    readonly property var continueButtons: ["ContinueToDietSelectionButton", "ContinueToExerciseButton", "ContinueToAdjustmentButton", "FinishButton"]

    backVisible: screen.page !== AccountWizard.UserInfo
    onBack: screen.BackStep()

    // The progress stands where a title would.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -(Theme.titleBarHeight + height) / 2
        spacing: Theme.spaceSmall
        Accessible.role: Accessible.ProgressBar
        Accessible.name: "Step " + (view.screen.page + 1) + " of " + steps.count

        Repeater {
            id: steps
            model: view.continueButtons.length

            ProgressBar {
                required property int index

                width: Theme.chipHeight
                value: index <= view.screen.page ? 1 : 0
            }
        }
    }
    WizardPages {
        anchors.fill: parent
        screen: view.screen
    }

    footer: Button {
        objectName: view.continueButtons[view.screen.page]
        Layout.fillWidth: true
        text: view.screen.page === AccountWizard.GoalSetup ? "Start Tracking" : "Continue"
        enabled: view.screen.canContinue
        onClicked: view.screen.NextStep()
    }
}
