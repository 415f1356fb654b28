import QtQuick
import Kindora.Ui

// Shows `markup` with our own bold and colour tags; see RichText.
Label {
    property string markup
    readonly property string plainText: RichText.ToPlain(markup)

    text: RichText.ToStyled(markup)
    textFormat: Text.StyledText
    wrap: true
    Accessible.name: plainText
}
