import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// A page of the tutorial: the children illustrate it, over a heading and a few lines.
ColumnLayout {
    default property alias illustration: stage.data
    property alias heading: headingLabel.text
    property alias text: paragraph.text

    spacing: Theme.spaceSmall

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            id: stage
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: Theme.space
        }
    }
    Label {
        id: headingLabel
        Layout.fillWidth: true
        size: Theme.textTitle
        weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.Heading
    }
    Label {
        id: paragraph
        Layout.fillWidth: true
        // The same room on every page keeps the headings in line.
        Layout.minimumHeight: 24 * Theme.unit
        muted: true
        wrap: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
    }
}
