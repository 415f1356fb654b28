pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kindora.Ui

// A carousel of the model's cards, each a SwipeMenuCard, over a row of page dots. A phone shows one card at a time, and
// so does a tablet that has no room for the cards beside it whole.
T.Control {
    id: view

    required property SwipeMenu menu
    property alias model: cards.model
    property alias delegate: cards.delegate
    property string text
    property real cardWidth: Math.min(width - 2 * Theme.margin, Theme.dialogWidth)
    // The neighbours, at their distant scale, stand a card's width away and inside the margins.
    readonly property bool peeks: FormFactor.tablet && width >= (2 + Theme.distantScale) * cardWidth + 2 * Theme.margin
    readonly property real pitch: peeks ? cardWidth : width
    readonly property int currentIndex: menu ? menu.currentIndex : -1
    readonly property real position: menu ? menu.position : 0

    clip: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.List
    Accessible.name: text
    Keys.onLeftPressed: menu.TurnBy(-1)
    Keys.onRightPressed: menu.TurnBy(1)

    Binding {
        target: view.menu
        property: "count"
        value: cards.count
        restoreMode: Binding.RestoreNone
    }
    Item {
        width: view.width
        height: controls.y

        Repeater {
            id: cards
        }
        DragHandler {
            target: null
            yAxis.enabled: false
            onActiveChanged: active ? view.menu.OnBeginDrag() : view.menu.OnEndDrag()
            onActiveTranslationChanged: {
                if (active)
                    view.menu.OnDrag((centroid.scenePressPosition.x - centroid.scenePosition.x) / view.pitch);
            }
        }
        TapHandler {
            onTapped: point => {
                const cardsAway = Math.round((point.position.x - view.width / 2) / view.pitch);
                if (cardsAway !== 0)
                    view.menu.TurnBy(cardsAway);
            }
        }
        WheelSteps {
            onStepped: steps => view.menu.TurnBy(steps)
        }
        WheelSteps {
            orientation: Qt.Horizontal
            onStepped: steps => view.menu.TurnBy(steps)
        }
    }
    Row {
        id: controls
        anchors.horizontalCenter: parent.horizontalCenter
        y: view.height - Theme.touch
        visible: cards.count > 1

        IconButton {
            objectName: "PreviousCard"
            text: "Previous"
            glyph: "chevron-left"
            enabled: view.currentIndex > 0
            onClicked: view.menu.MoveToPrev()
        }
        Rectangle {
            id: dots

            readonly property int shown: Math.min(cards.count, 9)

            width: shown * Theme.margin + Theme.margin
            height: Theme.touch
            radius: Theme.radiusSmall
            color: Theme.clear
            border.color: Theme.accent
            border.width: view.visualFocus ? Theme.stroke : 0

            Item {
                x: Theme.spaceSmall
                width: dots.width - 2 * x
                height: dots.height
                clip: true

                // With more dots than fit, the strip slides to keep the current one in the middle.
                Row {
                    x: -Theme.margin * Math.max(0, Math.min(view.position - (dots.shown - 1) / 2, cards.count - dots.shown))
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: Theme.unit
                    spacing: Theme.spaceSmall

                    Repeater {
                        model: cards.count

                        Rectangle {
                            required property int index

                            width: Theme.spaceSmall
                            height: width
                            radius: width / 2
                            color: index === view.currentIndex ? Theme.accent : Theme.faint
                            scale: index === view.currentIndex ? 1 : Theme.distantScale

                            Behavior on scale {
                                NumberAnimation {
                                    duration: Theme.slow
                                }
                            }
                        }
                    }
                }
            }
        }
        IconButton {
            objectName: "NextCard"
            text: "Next"
            glyph: "chevron-right"
            enabled: view.currentIndex < cards.count - 1
            onClicked: view.menu.MoveToNext()
        }
    }
}
