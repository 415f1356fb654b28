import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// A hairline between rows.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: Theme.hairline
    color: Theme.line
}
