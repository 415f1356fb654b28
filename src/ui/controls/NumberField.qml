import QtQuick
import Kindora.Ui

// A field that takes digits and, unless `integer`, one decimal point or comma. Focus selects its text.
TextField {
    id: control

    property bool integer: false

    maximumLength: 9
    inputMethodHints: integer ? Qt.ImhDigitsOnly : Qt.ImhFormattedNumbersOnly
    validator: RegularExpressionValidator {
        regularExpression: control.integer ? /[0-9]*/ : /[0-9]*[.,]?[0-9]*/
    }
    // Later, since the click that brings the focus also places the cursor.
    onActiveFocusChanged: if (activeFocus)
        Qt.callLater(selectAll) // qmllint disable type
}
