pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Diet

ScreenFrame {
    id: view

    required property IntroTutorial screen
    readonly property bool atEnd: carousel.currentIndex === pages.all.length - 1

    backVisible: false
    maximumWidth: Theme.dialogWidth

    actions: Button {
        objectName: "SkipButton"
        kind: Button.Plain
        text: "Skip"
        onClicked: view.screen.CancelTutorial()
    }

    DietTutorialPages {
        id: pages
        tutorial: view.screen
    }
    SwipeMenuView {
        id: carousel
        objectName: "TutorialPages"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: Math.min(parent.height, 150 * Theme.unit)
        text: "Tutorial"
        menu: view.screen.pages
        model: pages.all.length

        delegate: SwipeMenuCard {
            id: card

            // A page is made as it comes next to the one in view, and kept from then on.
            Loader {
                readonly property bool near: Math.abs(card.index - view.screen.pages.currentIndex) <= 1

                Layout.fillWidth: true
                Layout.fillHeight: true
                active: false
                sourceComponent: pages.all[card.index]
                onNearChanged: {
                    if (near)
                        active = true;
                }
                Component.onCompleted: {
                    if (near)
                        active = true;
                }
            }
        }
    }

    footer: Button {
        objectName: "ContinueButton"
        Layout.fillWidth: true
        text: view.atEnd ? "Get Started" : "Continue"
        onClicked: view.atEnd ? view.screen.TutorialEnded() : view.screen.pages.TurnBy(1)
    }
}
