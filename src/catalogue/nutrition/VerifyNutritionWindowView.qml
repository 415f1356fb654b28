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
    readonly property int cardWidth: Math.min(row.width - 2 * Theme.margin, Theme.contentWidth - 2 * Theme.spaceLarge)

    function reportScroll() {
        const range = row.contentWidth - row.width;
        view.screen.ViewScrolled(range > 0 ? Math.max(0, row.contentX - row.originX) / range : 0, 0);
    }

    function step(delta) {
        row.currentIndex = Math.max(0, Math.min(row.count - 1, row.currentIndex + delta));
        row.positionViewAtIndex(row.currentIndex, ListView.Center);
        reportScroll();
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
            if (row.contentX !== row.originX && view.screen.scrollToStart > 0 && row.lastStart !== view.screen.scrollToStart) {
                row.lastStart = view.screen.scrollToStart;
                row.positionViewAtBeginning();
                row.currentIndex = 0;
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
        ListView {
            id: row

            property int lastStart: 0

            objectName: "Grid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: ListView.Horizontal
            spacing: Theme.space
            leftMargin: Math.max(Theme.margin, Math.floor((width - view.cardWidth) / 2))
            rightMargin: leftMargin
            snapMode: ListView.SnapToItem
            highlightRangeMode: ListView.NoHighlightRange
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: view.screen.cards
            onContentXChanged: view.reportScroll()
            Accessible.role: Accessible.List
            Accessible.name: "Nutrition cards"

            WheelHandler {
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                onWheel: event => {
                    const delta = event.angleDelta.x !== 0 ? event.angleDelta.x : event.angleDelta.y;
                    const range = Math.max(0, row.contentWidth - row.width);
                    row.contentX = Math.max(row.originX - row.leftMargin, Math.min(row.originX + range - row.leftMargin + row.rightMargin, row.contentX - delta));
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
                    implicitHeight: cardButton.card.blank ? blank.implicitHeight : facts.implicitHeight

                    NutritionLabelView {
                        id: facts
                        width: parent.width
                        visible: !cardButton.card.blank
                        label: cardButton.card.label
                        sugarAlcoholShown: cardButton.card.label.sugarAlcohol !== "0"
                    }
                    Card {
                        id: blank
                        width: parent.width
                        height: parent.height
                        visible: cardButton.card.blank
                        implicitHeight: facts.implicitHeight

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
        Label {
            objectName: "ViewingNumber"
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spaceSmall
            text: view.screen.viewingNumber
            muted: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
