import QtQuick
import Kindora.Ui

// A square colour picture: one of the app's own by `name`, or any other by `source`. Its first picture is drawn beside
// the window's thread, so that a screen full of them opens at once, and its square keeps the layout still until it
// arrives; a later change is drawn at once, so that a recycled row or a changed choice does not blink.
Item {
    id: picture

    property string name
    // A colour that multiplies the picture's own, as "AARRGGBB"; empty for none.
    property string tint
    property url source: name ? "image://picture/" + name + (tint ? "/" + tint : "") : ""
    property int size: Theme.picture

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.fill: parent
        source: picture.source
        sourceSize.width: picture.size
        sourceSize.height: picture.size
        fillMode: Image.PreserveAspectFit
        asynchronous: status !== Image.Ready
    }
}
