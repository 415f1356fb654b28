import QtQuick
import Kindora.Ui

// A back arrow for a screen with a header of its own: it closes the screen whose view it lies in.
IconButton {
    objectName: "BackButton"
    text: "Back"
    glyph: "chevron-left"
    onClicked: ScreenFinder.GoBackFrom(this)
}
