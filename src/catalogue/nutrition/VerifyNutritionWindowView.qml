pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Catalogue
import Kindora.Ui

// A row of cards, one a food that the catalogue offers and the blank one last: the user takes the card that matches
// the package. The row moves by drag, wheel and the arrow keys.
ScreenFrame {
    id: view

    required property VerifyNutritionWindow screen
    // Never empty: before the first layout the row has no width, and cards without one would all stand at its start.
    readonly property int cardWidth: Math.max(Theme.touch, Math.min(row.width - 2 * Theme.margin, Theme.contentWidth - 2 * Theme.spaceLarge))

    // The card in the middle is the current one, as a share of the way along the row.
    function reportScroll() {
        view.screen.ViewScrolled(row.count > 1 ? row.currentIndex / (row.count - 1) : 0, 0);
    }

    function step(delta) {
        row.currentIndex = Math.max(0, Math.min(row.count - 1, row.currentIndex + delta));
    }

    title: "Verify Nutrition"
    backVisible: screen.backButtonShown
    onBack: screen.PopFromStack()
    focus: true
    Keys.onLeftPressed: step(-1)
    Keys.onRightPressed: step(1)
    Keys.onReturnPressed: screen.AcceptCard(row.currentIndex)
    Keys.onEscapePressed: screen.PopFromStack()

    Connections {
        target: view.screen
        function onChanged() {
            if (view.screen.scrollToStart > 0 && row.lastStart !== view.screen.scrollToStart) {
                row.lastStart = view.screen.scrollToStart;
                row.currentIndex = 0;
                row.positionViewAtBeginning();
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.space

        Label {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.topMargin: Theme.spaceSmall
            text: "Tap the card that matches your package."
            muted: true
            wrap: true
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            objectName: "ViewingNumber"
            Layout.fillWidth: true
            // Kept when empty, so that the row does not move on the blank card.
            Layout.preferredHeight: implicitHeight
            text: view.screen.viewingNumber
            size: Theme.textSmall
            weight: Font.DemiBold
            color: Theme.accent
            horizontalAlignment: Text.AlignHCenter
        }
        ListView {
            id: row

            property int lastStart: 0

            objectName: "Grid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: ListView.Horizontal
            spacing: Theme.space
            // The card in view sits in the middle, the first and the last too; a drag moves one card at a time.
            preferredHighlightBegin: Math.floor((width - view.cardWidth) / 2)
            preferredHighlightEnd: preferredHighlightBegin + view.cardWidth
            highlightRangeMode: ListView.StrictlyEnforceRange
            highlightMoveDuration: 250
            snapMode: ListView.SnapOneItem
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            // Cards are made as they come into view: those made ahead would only delay the first frame.
            cacheBuffer: 0
            model: view.screen.cards
            onCurrentIndexChanged: view.reportScroll()
            onCountChanged: view.reportScroll()
            // A new width lays the cards out anew around the one in view.
            onWidthChanged: positionViewAtIndex(currentIndex, ListView.Center)
            Accessible.role: Accessible.List
            Accessible.name: "Nutrition cards"

            WheelHandler {
                property real pending: 0

                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                onWheel: event => {
                    // A notch of the wheel, or as far on a touch pad, moves one card.
                    pending += event.angleDelta.x !== 0 ? event.angleDelta.x : event.angleDelta.y;
                    while (Math.abs(pending) >= 120) {
                        view.step(pending > 0 ? -1 : 1);
                        pending -= pending > 0 ? 120 : -120;
                    }
                }
            }

            delegate: Pressable {
                id: cardButton

                required property NutritionCardButton card
                required property int index

                objectName: card.blank ? "BlankCard" : "NutritionCard" + index
                width: view.cardWidth
                height: Math.min(row.height, implicitHeight)
                padding: 0
                radius: Theme.radius
                text: card.blank ? "Enter the values by hand" : "Use " + card.label.name
                onClicked: card.Tapped()

                contentItem: Item { // qmllint disable deferred-property-id
                    implicitHeight: facts.implicitHeight

                    NutritionLabelView {
                        id: facts
                        width: parent.width
                        visible: !cardButton.card.blank
                        label: cardButton.card.label
                        sugarAlcoholShown: !cardButton.card.blank && cardButton.card.label.sugarAlcohol !== "0"
                    }
                    // Only the blank card has its cover, as tall as a label.
                    Repeater {
                        model: cardButton.card.blank ? 1 : 0

                        Card {
                            width: facts.width
                            height: cardButton.availableHeight

                            Item {
                                Layout.fillHeight: true
                            }
                            Glyph {
                                Layout.alignment: Qt.AlignHCenter
                                name: "square-pen"
                                size: Theme.pictureSmall
                                color: Theme.accent
                            }
                            Label {
                                Layout.fillWidth: true
                                text: "None of these? Enter the values from the package."
                                wrap: true
                                horizontalAlignment: Text.AlignHCenter
                            }
                            Item {
                                Layout.fillHeight: true
                            }
                        }
                    }
                }
            }
        }
    }
}
