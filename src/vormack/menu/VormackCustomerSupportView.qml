import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Vormack

ScreenFrame {
    id: view

    required property VormackCustomerSupport screen
    readonly property int page: screen.descriptionPage

    component Point: ColumnLayout {
        id: point

        property string heading
        property string body

        Layout.fillWidth: true
        Layout.topMargin: Theme.unit
        spacing: Theme.unit

        Label {
            Layout.fillWidth: true
            text: point.heading
            weight: Font.DemiBold
            color: Theme.exercise
            wrap: true
        }
        Label {
            Layout.fillWidth: true
            text: point.body
            muted: true
            wrap: true
            lineHeight: Theme.paragraphLeading
        }
    }

    title: screen.descriptionShown ? "About Vormack" : "Help"
    onBack: screen.TappedBack()

    ScrollColumn {
        anchors.fill: parent

        Picture {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spaceSmall
            name: "mark-vormack"
            size: Theme.picture
        }
        Label {
            visible: !view.screen.descriptionShown
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spaceSmall
            horizontalAlignment: Text.AlignHCenter
            text: "How can we help?"
            size: Theme.textTitle
            weight: Font.Bold
            wrap: true
            Accessible.role: Accessible.Heading
        }
        Card {
            objectName: "SupportContainer"
            visible: !view.screen.descriptionShown
            padding: 0
            spacing: 0

            ListRow {
                objectName: "LearnVormacksButton"
                text: "Learn About Vormack"
                subtitle: "Plans, sessions and sets, in a minute"
                glyph: "book-open"
                chevron: true
                onClicked: view.screen.TappedLearnVormacks()
            }
            ListRow {
                objectName: "TutorialButton"
                text: "Tutorial"
                subtitle: "The short tour from your first start"
                glyph: "play"
                chevron: true
                divider: true
                onClicked: view.screen.TappedTutorial()
            }
            ListRow {
                objectName: "ContactButton"
                text: "Contact Support"
                subtitle: "Ask us anything, we answer by email"
                glyph: "message-circle"
                divider: true
                onClicked: view.screen.PushContact()
            }
            ListRow {
                objectName: "VisitWebsiteButton"
                visible: view.screen.hasWebsite
                text: "Visit Website"
                subtitle: "Answers to common questions"
                glyph: "globe"
                divider: true
                Accessible.role: Accessible.Link
                onClicked: view.screen.TappedVisitWebsite()

                Glyph {
                    name: "external-link"
                    color: Theme.faint
                }
            }
        }
        Card {
            objectName: "VormackDescription"
            visible: view.screen.descriptionShown
            spacing: Theme.spaceSmall

            ColumnLayout {
                objectName: "DescriptionPage1"
                visible: view.page === 0
                Layout.fillWidth: true
                spacing: Theme.spaceSmall

                Label {
                    Layout.fillWidth: true
                    text: "Plans"
                    size: Theme.textLarge
                    weight: Font.Bold
                    wrap: true
                    Accessible.role: Accessible.Heading
                }
                Point {
                    heading: "A plan is your workout"
                    body: "Each plan lists its exercises in the order you do them, with the sets, reps, weight or minutes you aim for."
                }
                Point {
                    heading: "Start from ours or build your own"
                    body: "Add a ready-made routine from the menu, or make a plan from the exercise library. An exercise that is missing you can make yourself."
                }
            }
            ColumnLayout {
                objectName: "DescriptionPage2"
                visible: view.page === 1
                Layout.fillWidth: true
                spacing: Theme.spaceSmall

                Label {
                    Layout.fillWidth: true
                    text: "Sessions"
                    size: Theme.textLarge
                    weight: Font.Bold
                    wrap: true
                    Accessible.role: Accessible.Heading
                }
                Point {
                    heading: "Record as you go"
                    body: "Start a plan to begin a session. Tap a set when you finish it: the first tap counts the goal, the next ones let you type what you did. Cardio takes minutes and distance."
                }
                Point {
                    heading: "Finish and grow"
                    body: "Complete the session to keep it in your history with the calories you burned. Exercises you completed can raise their goals for next time."
                }
            }
            ColumnLayout {
                objectName: "DescriptionPage3"
                visible: view.page === 2
                Layout.fillWidth: true
                spacing: Theme.spaceSmall

                Label {
                    Layout.fillWidth: true
                    text: "Your progress"
                    size: Theme.textLarge
                    weight: Font.Bold
                    wrap: true
                    Accessible.role: Accessible.Heading
                }
                Point {
                    heading: "Look back"
                    body: "History lists every session with its exercises, notes and pictures; Progress shows your bests over time."
                }
                Point {
                    heading: "Look after yourself"
                    body: "Vormack is a training diary, not medical advice. Warm up, keep good form, and ask your doctor before you start if you have a health condition."
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceSmall
                spacing: Theme.spaceSmall

                Button {
                    objectName: "PreviousPageButton"
                    Layout.fillWidth: true
                    kind: Button.Secondary
                    enabled: view.page > 0
                    text: "Previous"
                    onClicked: view.screen.TurnDescriptionPage(-1)
                }
                Button {
                    objectName: "NextPageButton"
                    Layout.fillWidth: true
                    text: view.page < view.screen.descriptionPages - 1 ? "Next" : "Done"
                    onClicked: view.page < view.screen.descriptionPages - 1 ? view.screen.TurnDescriptionPage(1) : view.screen.TappedBack()
                }
            }
        }
    }
}
