import Kindora.Ui

// A label that fades from one of its texts to another.
Label {
    required property LocalizedTextState textState

    text: textState ? textState.text : ""
    opacity: textState ? textState.fader.alpha : 1
}
