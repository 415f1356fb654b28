pragma ComponentBehavior: Bound
import QtQuick
import Kindora.Shell

WizardPage {
    id: page

    required property AccountWizard screen

    picture: "running-shoe"
    heading: "How active are you?"
    help: "Count the days on which you exercise for at least 30 minutes."

    Repeater {
        model: page.screen.exerciseLevels

        ChoiceCard {
            required property var modelData

            text: modelData.level
            subtitle: modelData.days
            picture: modelData.picture
            selected: page.screen.exerciseLevel === text
            onClicked: page.screen.SelectExerciseLevel(text)
        }
    }
}
