import QtQuick
import QtQuick.Layouts
import Kindora.Common
import Kindora.Driver
import Kindora.Ui

GalleryFrame {
    id: page

    required property EatenTilesGallery screen

    gallery: screen
    title: "Eaten Tiles"

    Flow {
        id: flow
        Layout.fillWidth: true
        spacing: Theme.spaceSmall

        Repeater {
            model: page.screen.tiles

            FoodGridButton {
                width: 19 * Theme.unit
                height: 24 * Theme.unit
                captionMetrics: metrics
            }
        }
    }
    FontMetrics {
        id: metrics
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textSmall
        font.weight: Font.Medium
    }
}
