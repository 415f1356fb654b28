import QtQuick
import Kindora.Ui

// The address field of an account form; Enter moves on to the password.
TextField {
    glyph: "mail"
    placeholderText: "Email Address"
    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    onAccepted: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
}
