import QtQuick
import Kindora.Ui

// A line symbol in one colour, by its name in the glyph set. Its first symbol is drawn beside the window's thread, so
// that a screen full of them opens at once, and its square keeps the layout still until it arrives; a later change of
// name or colour is drawn at once, so that it does not blink.
Item {
    property string name
    property color color: Theme.muted
    property int size: Theme.glyph
    property bool filled: false

    implicitWidth: name ? size : 0
    implicitHeight: implicitWidth
    Accessible.ignored: true

    Image {
        anchors.fill: parent
        source: parent.name ? "image://glyph/" + parent.name + "/" + String(parent.color).slice(1) + (parent.filled ? "/filled" : "") : ""
        sourceSize.width: parent.size
        sourceSize.height: parent.size
        fillMode: Image.PreserveAspectFit
        asynchronous: status !== Image.Ready
    }
}
