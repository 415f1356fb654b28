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
        Layout.fillWidth: true
        spacing: Theme.spaceSmall

        Repeater {
            model: page.screen.tiles

            FoodGridButton {
                width: 19 * Theme.unit
                height: 24 * Theme.unit
                captionMetrics: FontMetrics {
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textSmall
                    font.weight: Font.Medium
                }
            }
        }
    }
}
