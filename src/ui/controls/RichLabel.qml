import QtQuick
import Kindora.Ui

// Shows `markup` with our own bold and colour tags; see RichText.
Label {
    property string markup
    // The one colour that has a name is the theme's.
    readonly property string themedMarkup: markup.split("<color=red>").join("<color=" + Theme.danger + ">")
    readonly property string plainText: RichText.ToPlain(themedMarkup)

    text: RichText.ToStyled(themedMarkup)
    textFormat: Text.StyledText
    wrap: true
    Accessible.name: plainText
}
