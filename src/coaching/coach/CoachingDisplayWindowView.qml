pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Coaching

ScreenFrame {
    id: view

    required property CoachingDisplayWindow screen
    readonly property int shown: screen.view

    title: "Coaching"
    onBack: {
        if (view.shown === CoachingDisplayWindow.Main)
            view.screen.PopFromStack()
        else if (view.shown === CoachingDisplayWindow.NewNumber || view.shown === CoachingDisplayWindow.Verification)
            view.screen.PhoneNumberUpdateBackTapped()
        else
            view.screen.BackToMain()
    }
    actions: [
        IconButton {
            objectName: "SwitchToIldrunButton"
            text: "Switch to fasting"
            glyph: "timer"
            onClicked: view.screen.SwitchToIldrun()
        },
        IconButton {
            objectName: "SwitchToVormacksButton"
            text: "Switch to exercise"
            glyph: "dumbbell"
            onClicked: view.screen.SwitchToVormacks()
        }
    ]

    ScrollColumn {
        anchors.fill: parent

        Label {
            objectName: "TitleText"
            Layout.fillWidth: true
            text: view.screen.titleText
            size: Theme.textTitle
            weight: Font.Bold
            wrap: true
            Accessible.role: Accessible.Heading
        }

        // The main view.
        Card {
            objectName: "MainCoachingDisplayHolder"
            visible: view.shown === CoachingDisplayWindow.Main
            padding: 0
            spacing: 0

            ColumnLayout {
                Layout.fillWidth: true
                Layout.margins: Theme.margin
                Layout.bottomMargin: Theme.spaceSmall
                spacing: Theme.unit

                Label {
                    text: "Your coach"
                    muted: true
                    size: Theme.textSmall
                }
                Label {
                    objectName: "CoachNameText"
                    Layout.fillWidth: true
                    text: view.screen.coachName
                    size: Theme.textLarge
                    weight: Font.DemiBold
                    wrap: true
                }
            }
            ListRow {
                objectName: "CoachingNumberText"
                Layout.fillWidth: true
                text: view.screen.coachNumberText
                subtitle: "Text your coach"
                glyph: "message-circle"
                chevron: true
                divider: true
                onClicked: view.screen.OpenSMSCoachPhoneNumber()
            }
        }
        Card {
            visible: view.shown === CoachingDisplayWindow.Main
            padding: 0
            spacing: 0

            ListRow {
                objectName: "LeaveFeedbackButton"
                enabled: view.screen.buttonsUsable
                text: "Leave Feedback"
                subtitle: "Tell us how your coaching is going"
                glyph: "message-square"
                chevron: true
                onClicked: view.screen.UserTappedLeaveFeedback()
            }
            ListRow {
                objectName: "NewCoachRequestButton"
                enabled: view.screen.buttonsUsable
                text: "Request a Different Coach"
                subtitle: "We will find you someone new"
                glyph: "users"
                chevron: true
                divider: true
                onClicked: view.screen.UserTappedChangeCoachRequest()
            }
            ListRow {
                objectName: "UpdatePhoneNumberButton"
                enabled: view.screen.buttonsUsable
                text: "Update Phone Number"
                subtitle: view.screen.userPhoneText
                glyph: "phone"
                chevron: true
                divider: true
                onClicked: view.screen.UserTappedChangePhoneNumber()
            }
        }

        // Feedback.
        Card {
            objectName: "CoachingFeedbackHolder"
            visible: view.shown === CoachingDisplayWindow.Feedback
            spacing: Theme.space

            TextArea {
                objectName: "FeedbackInput"
                Layout.fillWidth: true
                Layout.preferredHeight: 160
                placeholderText: "What is going well, and what could be better?"
                text: view.screen.feedbackInput
                onTextChanged: if (text !== view.screen.feedbackInput) view.screen.feedbackInput = text
            }
            Button {
                objectName: "SubmitFeedbackButton"
                Layout.fillWidth: true
                text: "Send Feedback"
                enabled: view.screen.submitFeedbackUsable && !view.screen.isLoading
                onClicked: view.screen.SubmitCoachFeedback()
            }
        }

        // A new phone number, and the notice to confirm it.
        Card {
            objectName: "UpdatePhoneInputHolder"
            visible: view.shown === CoachingDisplayWindow.NewNumber
            spacing: Theme.space

            ListRow {
                objectName: "UpdateCountryIDText"
                Layout.fillWidth: true
                text: "Country"
                value: view.screen.countryText
                chevron: true
                onClicked: view.screen.TappedChangeCountryID()
            }
            TextField {
                objectName: "UpdatePhoneNumberInput"
                Layout.fillWidth: true
                glyph: "phone"
                placeholderText: "Phone number, digits only"
                inputMethodHints: Qt.ImhDigitsOnly
                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,10}/ }
                text: view.screen.phoneDigits
                onTextEdited: view.screen.phoneDigits = text
                Accessible.name: "Phone number"
            }
            Label {
                objectName: "UpdatePhoneNumberDisplayText"
                Layout.fillWidth: true
                visible: text !== ""
                text: "+1 " + view.screen.phoneDisplayText
                muted: true
            }
            Button {
                objectName: "SubmitPhoneUpdateButton"
                Layout.fillWidth: true
                text: "Send Verification Text"
                enabled: view.screen.submitPhoneUsable && !view.screen.isLoading
                onClicked: view.screen.UserEnteredNewPhoneNumber()
            }
        }
        Card {
            objectName: "UpdateResponseVerificationHolder"
            visible: view.shown === CoachingDisplayWindow.Verification

            Label {
                objectName: "UpdateResponseVerificationDisplayText"
                Layout.fillWidth: true
                text: view.screen.verificationText
                wrap: true
            }
        }

        // The questionnaire.
        Card {
            objectName: "PostSignUpQuestionnaireHolder"
            visible: view.shown === CoachingDisplayWindow.Questionnaire
            padding: 0
            spacing: 0

            Repeater {
                model: view.screen.questions

                ListRow {
                    id: question

                    required property QuestionnaireButton modelData
                    required property int index

                    Layout.fillWidth: true
                    text: modelData.questionText
                    subtitle: modelData.answerText
                    divider: index > 0
                    chevron: true
                    onClicked: modelData.Tapped(true)
                }
            }
        }
        Button {
            objectName: "SendAnswersButton"
            Layout.fillWidth: true
            visible: view.shown === CoachingDisplayWindow.Questionnaire
            text: "Send Answers"
            enabled: !view.screen.isLoading
            onClicked: view.screen.ConfirmAndSendQuestionsToCoach()
        }
    }
}
