pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Driver
import Kindora.Ui

GalleryFrame {
    id: page

    required property SwipeGallery screen
    readonly property var exercises: ["Squat", "Bench Press", "Deadlift", "Row", "Pull Up", "Lunge", "Plank"]

    gallery: screen
    title: "Swipes"

    SwipeMenuView {
        objectName: "Carousel"
        Layout.fillWidth: true
        Layout.preferredHeight: 5 * Theme.touch
        text: "Exercises"
        cardWidth: Math.min(width, Theme.dialogWidth)
        menu: page.screen.menu
        model: page.exercises

        delegate: SwipeMenuCard {
            id: card

            required property string modelData

            Glyph {
                Layout.alignment: Qt.AlignHCenter
                name: "dumbbell"
                size: Theme.picture
                color: Theme.accent
            }
            Button {
                Layout.fillWidth: true
                kind: Button.Secondary
                objectName: "Card" + card.index
                text: card.modelData
                onClicked: page.screen.report = "Chose " + text
            }
        }
    }
    SectionTitle {
        text: "Swipe a row"
    }
    Repeater {
        model: ["Left only", "Either way"]

        SwipeDetectorView {
            id: row

            required property int index
            required property string modelData

            objectName: "SwipeRow" + index
            detector.omniDirectional: index === 1

            actions: Button {
                objectName: "Remove" + row.index
                kind: Button.Destructive
                compact: true
                text: "Remove"
                onClicked: {
                    page.screen.report = "Remove was pressed";
                    row.detector.GoRight();
                }
            }

            ListRow {
                anchors.fill: parent
                glyph: "user"
                text: row.modelData
                onClicked: page.screen.report = "Tapped " + text
            }
        }
    }
    SectionTitle {
        text: "A strip inside the page"
    }
    AutoGrid {
        id: strip
        objectName: "Strip"
        Layout.fillWidth: true
        rows: 1
        itemWidth: Theme.pictureLarge
        cellHeight: Theme.touch
        model: page.exercises

        delegate: Chip {
            required property string modelData

            width: strip.cellWidth - strip.minPadding
            horizontalPadding: Theme.unit
            text: modelData
            onClicked: centring.centerOnItem(this)
        }

        ScrollRectEnsureVisible {
            id: centring
            view: strip
        }
    }
}
