pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Coaching

ScreenFrame {
    id: view

    required property CoachingSignUpScreen screen
    readonly property int step: screen.step

    title: "Coaching Sign-Up"
    onBack: screen.TappedBackButton()

    component Choice: Pressable {
        id: choice

        property string label
        property bool selected
        property bool missing

        Layout.fillWidth: true
        implicitHeight: Theme.touch
        radius: Theme.radiusSmall
        color: selected ? Theme.accent : Theme.card
        borderColor: missing ? Theme.danger : selected ? Theme.accent : Theme.line
        Accessible.name: label

        Label {
            anchors.centerIn: parent
            text: choice.label
            color: choice.selected ? Theme.textOnAccent : Theme.accent
            weight: Font.DemiBold
        }
    }

    ScrollColumn {
        anchors.fill: parent

        // What the coach needs to know.
        Card {
            objectName: "WizardHolder_UserInfo"
            visible: view.step === CoachingSignUpScreen.UserInfo
            padding: 0
            spacing: 0

            TextField {
                objectName: "UserFullNameText"
                Layout.fillWidth: true
                Layout.margins: Theme.space
                glyph: "user"
                placeholderText: "Your name"
                invalid: view.screen.about.nameMissing
                text: view.screen.about.name
                onTextEdited: view.screen.about.name = text
                Accessible.name: "Name"
            }
            ListRow {
                objectName: "UserHeightInput"
                text: "Height"
                value: view.screen.about.heightText
                chevron: true
                divider: true
                onClicked: view.screen.UserHeightUpdate()
            }
            ListRow {
                objectName: "UserCurrentWeightInput"
                text: "Current weight"
                value: view.screen.about.weightText
                chevron: true
                divider: true
                onClicked: view.screen.UserWeightUpdate()
            }
            ListRow {
                objectName: "UserGoalWeightInput"
                text: "Goal weight"
                value: view.screen.about.goalWeightText
                destructive: view.screen.about.goalMissing
                chevron: true
                divider: true
                onClicked: view.screen.GoalWeightUpdate()
            }
            ListRow {
                objectName: "UserBirthInput"
                text: "Birth month and year"
                value: view.screen.about.birthText
                chevron: true
                divider: true
                onClicked: view.screen.UserBirthUpdate()
            }
        }
        Card {
            visible: view.step === CoachingSignUpScreen.UserInfo
            spacing: Theme.spaceSmall

            RowLayout {
                Layout.fillWidth: true

                Label {
                    Layout.fillWidth: true
                    text: "Sex"
                    weight: Font.DemiBold
                }
                IconButton {
                    text: "Why we ask"
                    glyph: "info"
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                    onClicked: view.screen.GenderInfoTap()
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceSmall

                Choice {
                    objectName: "UserGenderMaleHolder"
                    label: "Male"
                    selected: view.screen.about.maleSelected
                    missing: view.screen.about.genderMissing
                    onClicked: view.screen.UserGenderUpdate("Male")
                }
                Choice {
                    objectName: "UserGenderFemaleHolder"
                    label: "Female"
                    selected: view.screen.about.femaleSelected
                    missing: view.screen.about.genderMissing
                    onClicked: view.screen.UserGenderUpdate("Female")
                }
                Choice {
                    objectName: "UserGenderOtherHolder"
                    label: view.screen.about.otherText
                    selected: view.screen.about.otherSelected
                    missing: view.screen.about.genderMissing
                    onClicked: view.screen.UserGenderUpdate("Other")
                }
            }
            ListRow {
                objectName: "UserPronounsHolder"
                text: "Pronouns"
                value: view.screen.about.pronounsText
                chevron: true
                onClicked: view.screen.UserPronounsTapped()
            }
        }
        Label {
            objectName: "NeedMorePersonalInfoButton"
            Layout.fillWidth: true
            visible: view.step === CoachingSignUpScreen.UserInfo && !view.screen.about.complete
            text: "Enter your name, sex, current weight and goal weight to go on."
            muted: true
            wrap: true
            horizontalAlignment: Text.AlignHCenter
        }

        // The disclaimer.
        Card {
            objectName: "WizardHolder_Disclaimer"
            visible: view.step === CoachingSignUpScreen.Disclaimer
            spacing: Theme.space

            Label {
                objectName: "DisclaimerMainText"
                Layout.fillWidth: true
                text: view.screen.disclaimerText
                wrap: true
                lineHeight: Theme.paragraphLeading
            }
            RowLayout {
                Layout.fillWidth: true

                Switch {
                    objectName: "DisclaimerAgreement"
                    on: view.screen.disclaimerAccepted
                    onClicked: view.screen.DisclaimerAgreementUpdate()
                    Accessible.name: view.screen.agreeText
                }
                Label {
                    Layout.fillWidth: true
                    text: view.screen.agreeText
                    wrap: true
                }
            }
        }

        // The phone number.
        Card {
            objectName: "WizardHolder_PhoneNumberInput"
            visible: view.step === CoachingSignUpScreen.PhoneNumberInput
            spacing: Theme.space

            Label {
                Layout.fillWidth: true
                text: "Your coach texts you at this number. We send a text to confirm it."
                muted: true
                wrap: true
            }
            ListRow {
                objectName: "CountryIDButton"
                Layout.fillWidth: true
                text: "Country"
                value: view.screen.phone.countryText
                chevron: true
                onClicked: view.screen.CountryIDTapped()
            }
            TextField {
                objectName: "PhoneNumberInput"
                Layout.fillWidth: true
                glyph: "phone"
                placeholderText: "Phone number, digits only"
                inputMethodHints: Qt.ImhDigitsOnly
                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,10}/ }
                text: view.screen.phone.phoneNumber
                onTextEdited: view.screen.phone.phoneNumber = text
                Accessible.name: "Phone number"
            }
            Label {
                objectName: "DisplayPhoneNumberText"
                visible: text !== ""
                text: view.screen.phone.phoneDisplayText
                muted: true
            }
        }

        // Support, for a number that cannot be used.
        Card {
            objectName: "WizardHolder_IncompatiblePhoneNumber"
            visible: view.step === CoachingSignUpScreen.Support
            spacing: Theme.space

            Label {
                objectName: view.screen.phone.duplicate ? "DuplicatePhoneNumberText" : "PhoneVerificationSupportRequestText"
                Layout.fillWidth: true
                text: view.screen.support.requestText
                wrap: true
                lineHeight: Theme.paragraphLeading
            }
            SegmentedControl {
                objectName: "ContactSupportQuestionSet"
                Layout.fillWidth: true
                visible: view.screen.phone.duplicate
                options: ["No", "Yes"]
                currentIndex: view.screen.support.answerIndex
                onActivated: index => view.screen.support.ChooseAnswer(index)
            }
            Label {
                objectName: "ContactedSupportNoHolder"
                Layout.fillWidth: true
                visible: view.screen.support.anotherNumberHintShown
                text: "You can go back and enter another number."
                muted: true
                wrap: true
            }
            TextField {
                objectName: "SupportEmailInput"
                Layout.fillWidth: true
                visible: view.screen.support.emailShown
                glyph: "mail"
                placeholderText: "Your email"
                text: view.screen.support.email
                onTextEdited: view.screen.support.email = text
                Accessible.name: "Email"
            }
        }

        // Verification.
        Card {
            objectName: "WizardHolder_Verification"
            visible: view.step === CoachingSignUpScreen.Verification
            spacing: Theme.space

            Label {
                objectName: "VerificationInstructionsText"
                Layout.fillWidth: true
                text: view.screen.verificationInstructions
                wrap: true
            }
            ProgressBar {
                objectName: "ResendTimerImage"
                Layout.fillWidth: true
                visible: view.screen.resendFill > 0
                value: view.screen.resendFill
            }
            Button {
                objectName: "ResendVerificationButton"
                Layout.fillWidth: true
                kind: Button.Secondary
                text: "Send the Text Again"
                enabled: view.screen.resendUsable
                onClicked: view.screen.ResendVerificationTapped()
            }
            Button {
                objectName: "UnsupportedVerificationButton"
                Layout.fillWidth: true
                kind: Button.Plain
                text: "I did not get a text"
                onClicked: view.screen.UnsupportedVerificationTapped()
            }
        }
    }

    footer: [
        Button {
            objectName: "PersonalInfoContinueButton"
            Layout.fillWidth: true
            visible: view.step === CoachingSignUpScreen.UserInfo
            enabled: view.screen.about.complete
            text: "Continue"
            onClicked: view.screen.MoveToNextScreen(CoachingSignUpScreen.Disclaimer)
        },
        Button {
            objectName: "DisclaimerContinueButton"
            Layout.fillWidth: true
            visible: view.step === CoachingSignUpScreen.Disclaimer
            enabled: view.screen.disclaimerAccepted
            text: "Continue"
            onClicked: view.screen.MoveToNextScreen(CoachingSignUpScreen.PhoneNumberInput)
        },
        Button {
            objectName: "PhoneNumberContinueButton"
            Layout.fillWidth: true
            visible: view.step === CoachingSignUpScreen.PhoneNumberInput
            enabled: view.screen.phone.continueUsable && !view.screen.isLoading
            text: "Send Confirmation Text"
            onClicked: view.screen.SaveTextSignUpAndMoveToConfirmationScreen()
        },
        Button {
            objectName: "SupportContinueButton"
            Layout.fillWidth: true
            visible: view.step === CoachingSignUpScreen.Support && view.screen.support.continueShown
            text: view.screen.support.continueText
            onClicked: view.screen.phone.duplicate ? view.screen.ContactSupportWithDuplicateNumber() : view.screen.CloseUnsupportedNumber()
        }
    ]
}
