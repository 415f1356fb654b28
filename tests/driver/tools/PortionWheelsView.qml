import QtQuick
import Kindora.DayLog
import Kindora.Driver

GalleryFrame {
    id: page

    required property PortionWheelsGallery screen

    gallery: screen
    title: "Portion Wheels"

    PortionWheels {
        handler: page.screen.handler
    }
}
