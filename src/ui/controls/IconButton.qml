import QtQuick
import Kindora.Ui

// A button that shows only a glyph; `text` is its accessible name.
Pressable {
    id: control

    property alias glyph: symbol.name
    property alias glyphColor: symbol.color
    property alias glyphSize: symbol.size
    property alias filled: symbol.filled

    radius: height / 2
    opacity: enabled ? 1 : Theme.disabledOpacity

    Glyph {
        id: symbol
        anchors.centerIn: parent
    }
}
