import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Ildrun

ScreenFrame {
    id: view

    required property SupportScreen screen

    title: "Help"
    onBack: screen.PopFromStack()

    ScrollColumn {
        id: body
        anchors.fill: parent

        Picture {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spaceSmall
            name: "mark-ildrun"
            size: Theme.picture
        }
        Label {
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
            padding: 0
            spacing: 0

            ListRow {
                objectName: "LearnMoreButton"
                visible: !view.screen.descriptionShown
                text: "Learn More"
                subtitle: "What Ildrun does, in a minute"
                glyph: "book-open"
                chevron: true
                onClicked: view.screen.TappedLearnMore()
            }
            ListRow {
                objectName: "ContactButton"
                text: "Contact Support"
                subtitle: "Ask us anything, we answer by email"
                glyph: "message-circle"
                divider: !view.screen.descriptionShown
                onClicked: view.screen.TappedContact()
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
            id: description
            objectName: "IldrunDescription"
            visible: view.screen.descriptionShown
            spacing: Theme.spaceSmall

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
                    color: Theme.fasting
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

            Label {
                Layout.fillWidth: true
                text: "Fasting with Ildrun"
                size: Theme.textLarge
                weight: Font.Bold
                wrap: true
                Accessible.role: Accessible.Heading
            }
            Point {
                heading: "Time a fast"
                body: "Pick a length, or set your own, and start. The timer counts down to your goal, or up if you prefer, and keeps running when you close the app."
            }
            Point {
                heading: "Keep track as you go"
                body: "Count the glasses of water and the pinches of salt you take. Fasts of the length you choose in Settings ask for your weight at the start and at the end."
            }
            Point {
                heading: "Plan your week"
                body: "Set the days and times of your fasts in the schedule, and Ildrun reminds you before each one starts and ends."
            }
            Point {
                heading: "Look back"
                body: "The history lists every fast with your totals and averages, and Before/After puts the photos of two fasts side by side."
            }
            Point {
                heading: "Look after yourself"
                body: "Ildrun is a timer and a diary, not medical advice. Fasting does not suit everyone: if you have a health condition, are pregnant or take medicine, ask your doctor first, and stop if you feel unwell."
            }
        }
    }
}
