import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Diet

ScreenFrame {
    id: view

    required property HelpMenu screen
    readonly property bool welcome: screen.panel === HelpMenu.WelcomeInfo
    readonly property bool sources: screen.panel === HelpMenu.SourceInfo

    title: welcome ? "Help" : sources ? "Nutrition Data" : "About " + Look.edition
    onBack: screen.Back()

    ScrollColumn {
        objectName: "WelcomeInfo"
        anchors.fill: parent
        visible: view.welcome

        HelpPoint {
            picture: Theme.editionMark
            heading: "Welcome to " + Look.edition
            text: "Tap a food when you eat it, and see what is left for the day."
        }
        Card {
            padding: 0
            spacing: 0

            ListRow {
                glyph: "graduation-cap"
                text: "Tutorial"
                chevron: true
                onClicked: view.screen.PushAppTutorial()
            }
            ListRow {
                glyph: "lightbulb"
                text: "The idea behind " + Look.edition
                chevron: true
                divider: true
                onClicked: view.screen.ShowDietInfo()
            }
            ListRow {
                glyph: "database"
                text: "Where the figures come from"
                chevron: true
                divider: true
                onClicked: view.screen.ShowSourceInfo()
            }
            ListRow {
                objectName: "ContactButton"
                glyph: "message-circle"
                text: "Contact Support"
                chevron: true
                divider: true
                onClicked: view.screen.PushContact()
            }
            ListRow {
                objectName: "FeedbackButton"
                visible: view.screen.hasFeedback
                glyph: "message-square-heart"
                text: "Send Anonymous Feedback"
                chevron: true
                divider: true
                onClicked: view.screen.PushFeedback()
            }
            WebLinkButtonView {
                glyph: "life-buoy"
                text: "Help site"
                divider: true
                url: view.screen.supportSite
            }
            WebLinkButtonView {
                glyph: "book-open"
                text: "Handbook"
                divider: true
                url: view.screen.handbook
            }
        }
        SectionTitle {
            text: "Common questions"
        }
        HelpQuestions {}
    }
    // Made when opened, so each panel starts at its top.
    Loader {
        anchors.fill: parent
        sourceComponent: view.welcome ? null : view.sources ? sourceInfo : dietInfo
    }
    Component {
        id: dietInfo

        ScrollColumn {
            objectName: Look.edition + "Info"

            Card {
                SampleFoods {}
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: DietIdea.motto
                    size: Theme.textTitle
                    weight: Font.Bold
                }
                Label {
                    Layout.fillWidth: true
                    text: DietIdea.summary
                    muted: true
                    wrap: true
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Repeater {
                model: DietIdea.points

                HelpPoint {
                    required property var modelData

                    picture: modelData[0]
                    heading: modelData[1]
                    text: modelData[2]
                }
            }
            HelpPoint {
                picture: "stethoscope"
                heading: "A diary, not medical advice"
                text: "Talk to a doctor or dietitian before a big change to how you eat, above all if you are pregnant or have a medical condition."
            }
        }
    }
    Component {
        id: sourceInfo

        ScrollColumn {
            objectName: "SourceInfo"

            HelpPoint {
                picture: "books"
                heading: "The foods on the grid"
                text: "Their figures come from the USDA National Nutrient Database for Standard Reference, scaled to a household serving."
            }
            HelpPoint {
                picture: "cooking"
                heading: "Weighed as eaten"
                text: "Meat, fish, grains and beans are listed cooked. Almond and soy milk are the sweetened kinds."
            }
            HelpPoint {
                picture: "label"
                heading: "Averages, not labels"
                text: "Brands and recipes differ, so trust the package when you have one. The database lists no sugar alcohols and, for a few dishes, no fiber: those read 0."
            }
            HelpPoint {
                picture: "bullseye"
                heading: "Your calorie goal"
                text: "It is an estimate from your height, weight, goal weight, age and exercise, based on the Mifflin-St Jeor equation. Your own needs may be higher or lower."
            }
        }
    }
}
