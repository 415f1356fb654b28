import QtQuick
import Kindora.Ui
import Kindora.Shell

WizardPage {
    id: page

    required property AccountWizard screen
    readonly property BodyQuestions body: screen.body

    picture: "waving-hand"
    heading: "Welcome to " + Look.edition
    help: "Tell us a little about yourself and we will work out your daily goal."

    SegmentedControl {
        objectName: "ToggleMetricButton"
        options: ["Pounds, feet", "Metric"]
        currentIndex: page.body.metric ? 1 : 0
        onActivated: index => page.body.SetMetric(index === 1)
    }
    Card {
        padding: 0
        spacing: 0

        ListRow {
            objectName: "HeightText"
            glyph: "ruler"
            text: "Height"
            value: page.body.heightText
            chevron: true
            onClicked: page.body.ChangeHeight()
        }
        ListRow {
            objectName: "CurrentWeightText"
            glyph: "weight"
            text: "Current weight"
            value: page.body.currentWeightText
            chevron: true
            divider: true
            onClicked: page.body.ChangeCurrentWeight()
        }
        ListRow {
            objectName: "GoalWeightText"
            glyph: "target"
            text: "Goal weight"
            subtitle: page.body.complete ? "" : "Set this to continue"
            value: page.body.goalWeightText
            chevron: true
            divider: true
            onClicked: page.body.ChangeGoalWeight()
        }
        ListRow {
            objectName: "BirthDateText"
            glyph: "cake"
            text: "Birth date"
            value: page.body.birthDateText
            chevron: true
            divider: true
            onClicked: page.body.ChangeBirthDate()
        }
    }
    WebLinkButtonView {
        objectName: "PrivacyButton"
        color: Theme.card
        glyph: "shield"
        text: "Privacy policy"
        url: page.screen.privacyPolicy
    }
}
