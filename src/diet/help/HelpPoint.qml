import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// One point of an explanation: a picture beside a heading and a short paragraph.
Card {
    property alias picture: illustration.name
    property alias heading: headingLabel.text
    property alias text: paragraph.text

    RowLayout {
        spacing: Theme.margin

        Picture {
            id: illustration
            Layout.alignment: Qt.AlignTop
            size: Theme.pictureSmall + Theme.spaceSmall
        }
        Column {
            Layout.fillWidth: true
            spacing: Theme.unit

            Label {
                id: headingLabel
                width: parent.width
                weight: Font.DemiBold
                wrap: true
            }
            Label {
                id: paragraph
                width: parent.width
                muted: true
                wrap: true
            }
        }
    }
}
