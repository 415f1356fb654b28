import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Support

ScreenFrame {
    id: view

    required property ContactFormWindow screen

    title: "Contact Support"
    onBack: screen.SupportStep(false)

    ScrollColumn {
        anchors.fill: parent

        Card {
            objectName: "ContactEmailObj"
            visible: view.screen.step === 0

            Label {
                Layout.fillWidth: true
                text: "Where should we send our answer?"
                weight: Font.DemiBold
                wrap: true
            }
            TextField {
                objectName: "ContactEmailInput"
                focus: view.screen.step === 0
                text: view.screen.email
                placeholderText: "Your email address"
                glyph: "mail"
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                onTextEdited: view.screen.SetEmail(text)
                onAccepted: view.screen.SupportStep(true)
            }
        }
        Card {
            objectName: "ContactBodyObj"
            visible: view.screen.step === 1

            Label {
                objectName: "SavedEmailText"
                Layout.fillWidth: true
                text: "We will answer you at " + view.screen.savedEmailText + "."
                muted: true
                wrap: true
            }
            TextArea {
                objectName: "ContactBodyInput"
                Layout.preferredHeight: 5 * Theme.touch
                text: view.screen.body
                placeholderText: "How can we help?"
                editor.focus: view.screen.step === 1
                onTextChanged: if (text !== view.screen.body)
                    view.screen.SetMessage(text)
            }
        }
    }

    footer: RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceSmall

        Button {
            objectName: "BackButtonText"
            // Equal halves, whatever the captions.
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            kind: Button.Secondary
            text: view.screen.backButtonText
            onClicked: view.screen.SupportStep(false)
        }
        Button {
            objectName: "NextButtonText"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: view.screen.nextButtonText
            onClicked: view.screen.SupportStep(true)
        }
    }
}
