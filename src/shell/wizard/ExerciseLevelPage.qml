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
        model: [
            { level: "Rarely", picture: "couch-and-lamp", days: "Little or no exercise" },
            { level: "Light", picture: "person-walking", days: "1 to 3 days a week, or a physical job" },
            { level: "Medium", picture: "person-biking", days: "3 to 5 days a week" },
            { level: "Heavy", picture: "person-lifting-weights", days: "6 or 7 days a week" }
        ]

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
