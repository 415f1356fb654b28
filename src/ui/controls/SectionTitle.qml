import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// The heading over a card of rows.
Label {
    Layout.fillWidth: true
    topPadding: Theme.spaceSmall
    leftPadding: Theme.unit
    weight: Font.DemiBold
    muted: true
    Accessible.role: Accessible.Heading
}
