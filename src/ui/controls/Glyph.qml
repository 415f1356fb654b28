import QtQuick
import Kindora.Ui

// A line symbol in one colour, by its name in the glyph set.
Image {
    property string name
    property color color: Theme.muted
    property int size: Theme.glyph
    property bool filled: false

    source: name ? "image://glyph/" + name + "/" + String(color).slice(1) + (filled ? "/filled" : "") : ""
    sourceSize.width: size
    sourceSize.height: size
    fillMode: Image.PreserveAspectFit
    Accessible.ignored: true
}
