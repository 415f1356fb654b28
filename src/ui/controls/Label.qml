import QtQuick
import Kindora.Ui

// Plain text: one line that ends in "…" when it does not fit, or as many as it needs with `wrap`.
Text {
    property int size: Theme.textBody
    property int weight: Font.Normal
    property bool muted: false
    property bool wrap: false

    color: muted ? Theme.muted : Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: weight
    textFormat: Text.PlainText
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    // A text is read out as static text by its own words without an Accessible of its own, which would cost every
    // label of a screen an object and two bindings.
}
