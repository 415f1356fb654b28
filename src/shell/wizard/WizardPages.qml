import QtQuick
import Kindora.Shell

// The wizard's four pages, one shown at a time. Each is made when it first shows and kept from then on, so that the
// wizard opens with its first page alone. Loaded, so not bound: see kindora_lint_qml in cmake/Kindora.cmake.
Item {
    id: pages

    required property AccountWizard screen

    component Page: Loader {
        required property bool current

        anchors.fill: parent
        visible: current
        active: false
        onCurrentChanged: {
            if (current)
                active = true;
        }
        Component.onCompleted: {
            if (current)
                active = true;
        }
    }

    // qmllint disable unqualified
    Page {
        current: pages.screen.page === AccountWizard.UserInfo
        sourceComponent: UserInfoPage {
            objectName: "WizardPanelUserInfo"
            screen: pages.screen
        }
    }
    Page {
        current: pages.screen.page === AccountWizard.SelectDiet
        sourceComponent: SelectDietPage {
            objectName: "WizardPanelSelectDiet"
            screen: pages.screen
        }
    }
    Page {
        current: pages.screen.page === AccountWizard.ExerciseLevel
        sourceComponent: ExerciseLevelPage {
            objectName: "WizardPanelExerciseLevel"
            screen: pages.screen
        }
    }
    Page {
        current: pages.screen.page === AccountWizard.GoalSetup
        sourceComponent: GoalSetupPage {
            objectName: "WizardPanelGoalSetup"
            calories: pages.screen.calories
        }
    }
    // qmllint enable unqualified
}
