import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// Picker wheels side by side under one band. It shows five rows, and fewer when it is given less height.
Item {
    default property alias wheels: row.data

    Layout.fillWidth: true
    Layout.minimumHeight: Theme.touch + 2 * Theme.wheelRow
    implicitHeight: Theme.touch + 4 * Theme.wheelRow

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: Theme.touch
        radius: Theme.radiusSmall
        color: Theme.accent
    }
    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 0
    }
}
