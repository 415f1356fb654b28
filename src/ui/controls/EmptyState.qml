import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// Stands in for an empty list and says what to do. Children, such as a button, go below the text.
ColumnLayout {
    property alias picture: illustration.name
    property alias title: heading.text
    property alias text: advice.text

    spacing: Theme.spaceSmall

    Picture {
        id: illustration
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.margin
        visible: name !== ""
        size: Theme.picture + Theme.margin
    }
    Label {
        id: heading
        Layout.fillWidth: true
        size: Theme.textLarge
        weight: Font.DemiBold
        wrap: true
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        id: advice
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spaceSmall
        muted: true
        wrap: true
        horizontalAlignment: Text.AlignHCenter
    }
}
