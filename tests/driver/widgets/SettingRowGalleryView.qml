import QtQuick
import Kindora.Driver
import Kindora.Ui

GalleryFrame {
    id: page

    required property SettingRowGallery screen

    gallery: screen
    title: "Setting Rows"

    Card {
        padding: 0
        spacing: 0

        Repeater {
            model: page.screen.rows

            SettingRowView {
                required property int index
                required property SettingRow modelData

                row: modelData
                divider: index > 0
            }
        }
    }
}
