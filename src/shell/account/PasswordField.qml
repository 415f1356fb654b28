import QtQuick
import Kindora.Ui

// The masked field of an account form.
TextField {
    glyph: "lock-keyhole"
    placeholderText: "Password"
    echoMode: TextInput.Password
    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
}
