pragma ComponentBehavior: Bound
import QtQuick
import Kindora.Driver
import Kindora.Ui

ScreenFrame {
    id: page

    required property WidgetGallery screen
    readonly property string letters: "ABCDEFGHJKLMNOPRSTVWY"
    readonly property int tilesPerLetter: 6

    title: ["Phone", "Tablet Portrait", "Tablet Landscape"][FormFactor.mode]
    maximumWidth: width
    onBack: screen.PopFromStack()

    actions: IconButton {
        objectName: "ToggleLayout"
        text: "Switch layout"
        glyph: FormFactor.tablet ? "smartphone" : "tablet"
        onClicked: FormFactor.ToggleAdjuster()
    }

    AutoGrid {
        id: grid
        objectName: "Grid"
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: bar.width - Theme.unit
        itemWidth: FormFactor.tablet ? Theme.pictureLarge : Theme.picture + Theme.spaceLarge
        cellHeight: Theme.pictureLarge
        model: page.letters.length * page.tilesPerLetter

        delegate: Rectangle {
            id: tile

            required property int index

            width: grid.cellWidth - grid.minPadding
            height: grid.cellHeight - grid.minPadding
            radius: Theme.radius
            color: Theme.card

            Label {
                anchors.centerIn: parent
                text: page.letters.charAt(tile.index / page.tilesPerLetter) + (tile.index % page.tilesPerLetter + 1)
                size: Theme.textLarge
                weight: Font.Medium
            }
        }
    }
    AlphabetBarControllerView {
        id: bar
        objectName: "AlphabetBar"
        anchors.right: parent.right
        height: parent.height - Theme.margin

        controller: AlphabetBarController {
            availableLetters: page.letters
            onLetterPressed: letter => centring.centerOnIndex(page.letters.indexOf(letter) * page.tilesPerLetter)
        }
    }
    ScrollRectEnsureVisible {
        id: centring
        view: grid
        lockX: true
        lockY: false
    }
}
