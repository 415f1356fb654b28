pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Ildrun

// A fast of one's own length: days and hours, each stepped or typed, and the favourite marks.
ScreenFrame {
    id: view

    required property CustomTimeScreen screen
    readonly property bool empty: screen.empty

    title: "Custom Fast"
    onBack: screen.PopFromStack()

    ScrollColumn {
        anchors.fill: parent

        Card {
            objectName: "LengthCard"

            Label {
                Layout.fillWidth: true
                text: "How long will you fast?"
                size: Theme.textLarge
                weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                wrap: true
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceLarge

                LengthPart {
                    caption: "Days"
                    number: view.screen.dayText
                    onTyped: view.screen.TimeSetTapped(false)
                    onStepped: step => view.screen.SetDays(step)
                }
                LengthPart {
                    caption: "Hours"
                    number: view.screen.hourText
                    onTyped: view.screen.TimeSetTapped(true)
                    onStepped: step => view.screen.SetHours(step)
                }
            }
            Label {
                objectName: "LengthHint"
                Layout.fillWidth: true
                text: view.empty ? "Add at least one hour to start." : "Tap a number to type it."
                size: Theme.textSmall
                muted: true
                horizontalAlignment: Text.AlignHCenter
                wrap: true
            }
        }
        Card {
            padding: 0
            spacing: 0

            StarRow {
                objectName: "FaveButton"
                text: view.screen.faveText
                subtitle: view.screen.shouldSaveAsFavorite ? "This fast is kept among your favorites" : "Keep this fast among your favorites"
                marked: view.screen.shouldSaveAsFavorite
                onClicked: view.screen.ToggleFavorite()
            }
            StarRow {
                objectName: "LastCustomFaveButton"
                visible: view.screen.earlierFast
                text: view.screen.earlierText
                subtitle: view.screen.earlierFavorite ? "In your favorites: tap to remove it" : "Tap to add it to your favorites"
                marked: view.screen.earlierFavorite
                divider: true
                onClicked: view.screen.SetLastCustomAsFavorite()
            }
        }
    }
    footer: Button {
        objectName: "StartButton"
        Layout.fillWidth: true
        text: "Start Fast"
        glyph: "timer"
        color: enabled ? Theme.fasting : Theme.line
        textColor: enabled ? Theme.textOnFasting : Theme.muted
        enabled: !view.empty
        onClicked: view.screen.EnterFastTime()
    }

    component LengthPart: ColumnLayout {
        id: part

        required property string caption
        required property string number

        signal typed
        signal stepped(int step)

        Layout.fillWidth: true
        Layout.preferredWidth: Theme.pictureLarge
        spacing: Theme.unit

        Pressable {
            objectName: part.caption + "Text"
            Layout.alignment: Qt.AlignHCenter
            text: part.caption + ": " + part.number
            implicitWidth: Theme.pictureLarge + Theme.spaceLarge
            onClicked: part.typed()

            contentItem: Label {
                text: part.number
                size: Theme.textHero
                weight: Font.Bold
                color: Theme.fasting
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: part.caption
            muted: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.unit
            spacing: Theme.spaceSmall

            IconButton {
                objectName: part.caption + "Minus"
                text: "One less of the " + part.caption.toLowerCase()
                glyph: "minus"
                glyphColor: Theme.fasting
                color: Theme.fastingSoft
                onClicked: part.stepped(-1)
            }
            IconButton {
                objectName: part.caption + "Plus"
                text: "One more of the " + part.caption.toLowerCase()
                glyph: "plus"
                glyphColor: Theme.fasting
                color: Theme.fastingSoft
                onClicked: part.stepped(1)
            }
        }
    }

    component StarRow: ListRow {
        id: star

        property bool marked: false

        Glyph {
            objectName: star.marked ? "FaveStar" : "UnFaveStar"
            name: "star"
            filled: star.marked
            color: star.marked ? Theme.favourite : Theme.faint
        }
    }
}
