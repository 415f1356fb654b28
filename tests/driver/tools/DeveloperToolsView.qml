import QtQuick
import Kindora.Driver
import Kindora.Ui

GalleryFrame {
    id: page

    required property DeveloperToolsGallery screen

    gallery: screen
    title: "Developer Tools"

    Card {
        padding: 0
        spacing: 0

        ListRow {
            objectName: "SimulateDaysButton"
            glyph: "calendar-plus"
            text: "Add 3 days before day 1"
            subtitle: "Each with random foods, up to about its goal"
            onClicked: page.screen.SimulateDays(3)
        }
        ListRow {
            objectName: "CreateNewProfileButton"
            divider: true
            glyph: "user-plus"
            text: "New legacy profile"
            subtitle: "Names the present goals as a profile of the early versions"
            onClicked: page.screen.CreateNewProfile()
        }
    }
}
