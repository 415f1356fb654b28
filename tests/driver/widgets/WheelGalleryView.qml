import QtQuick
import Kindora.Driver
import Kindora.Ui

GalleryFrame {
    id: page

    required property WheelGallery screen

    gallery: screen
    title: "Wheels"

    Card {
        WheelGroup {
            SnapScrollBarView {
                objectName: "WholeWheel"
                text: "Whole number"
                wheel: page.screen.whole
            }
            SnapScrollBarView {
                objectName: "FractionWheel"
                text: "Fraction"
                wheel: page.screen.fraction
            }
            SnapScrollBarView {
                objectName: "UnitWheel"
                text: "Unit"
                wheel: page.screen.unit
            }
        }
    }
    SectionTitle {
        text: "Tilted"
    }
    Card {
        WheelGroup {
            SnapScrollBarView {
                objectName: "MealWheel"
                text: "Meal"
                wheel: page.screen.meal
                tilted: true
            }
        }
    }
}
