import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// One page of the wizard: a picture, a question and a line of help over the children. It opens at its top.
ScrollColumn {
    id: page

    property alias picture: illustration.name
    property alias heading: headingLabel.text
    property alias help: helpLabel.text

    anchors.fill: parent
    // On a tall screen the page stands a little above the middle.
    topPadding: Math.max(0, (height - 160 * Theme.unit) / 3)
    onVisibleChanged: contentY = 0

    Picture {
        id: illustration
        Layout.alignment: Qt.AlignHCenter
        visible: name !== ""
        size: Theme.picture + (page.height > 140 * Theme.unit ? Theme.spaceLarge : 0)
    }
    Label {
        id: headingLabel
        Layout.fillWidth: true
        size: Theme.textTitle
        weight: Font.Bold
        wrap: true
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.Heading
    }
    Label {
        id: helpLabel
        Layout.fillWidth: true
        Layout.topMargin: -Theme.spaceSmall
        Layout.bottomMargin: Theme.unit
        muted: true
        wrap: true
        horizontalAlignment: Text.AlignHCenter
    }
}
