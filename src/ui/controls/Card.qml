import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// A rounded panel whose children stand in a column. A card of ListRows has `padding: 0` and `spacing: 0`.
Rectangle {
    id: card

    default property alias content: column.data
    property int padding: Theme.margin
    property alias spacing: column.spacing

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.radius
    color: Theme.card

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: card.padding
        spacing: Theme.space
    }
}
