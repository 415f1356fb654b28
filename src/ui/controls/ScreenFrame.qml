import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// A full screen: the title bar, the children below it, and a footer for the primary action.
Rectangle {
    id: frame

    default property alias content: body.data
    // Buttons at the right end of the title bar.
    property alias actions: actionRow.data
    property alias footer: footerColumn.data
    property alias title: titleLabel.text
    property alias titleBarVisible: titleBar.visible
    property alias backVisible: backButton.visible
    // How wide the title bar may grow; give the content the same. The footer grows no wider than the theme's content.
    property int maximumWidth: Theme.contentWidth

    signal back

    color: Theme.background

    RebuildAreaToSafeArea {
        id: safe
    }
    Item {
        id: titleBar
        anchors.horizontalCenter: safe.horizontalCenter
        y: safe.y
        width: Math.min(safe.width - Theme.spaceSmall, frame.maximumWidth + Theme.spaceLarge)
        height: visible ? Theme.titleBarHeight : 0

        IconButton {
            id: backButton
            objectName: "BackButton"
            anchors.verticalCenter: parent.verticalCenter
            text: "Back"
            glyph: "chevron-left"
            onClicked: frame.back()
        }
        Label {
            id: titleLabel
            objectName: "Title"
            // Centred on the bar while it fits there, else in the room between the back button and the actions.
            readonly property real leftEdge: backButton.visible ? backButton.width : Theme.spaceSmall
            readonly property real centredWidth: parent.width - 2 * Math.max(leftEdge, actionRow.width)
            readonly property bool centred: implicitWidth <= centredWidth
            anchors.verticalCenter: parent.verticalCenter
            x: centred ? (parent.width - width) / 2 : leftEdge
            width: centred ? centredWidth : parent.width - actionRow.width - leftEdge
            size: Theme.textLarge
            weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
        }
        Row {
            id: actionRow
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Item {
        id: body
        x: safe.x
        y: titleBar.y + titleBar.height
        width: safe.width
        height: footerColumn.y - y - (footerColumn.implicitHeight > 0 ? Theme.spaceSmall : 0)
    }
    ColumnLayout {
        id: footerColumn
        anchors.horizontalCenter: safe.horizontalCenter
        y: safe.y + safe.height - (implicitHeight > 0 ? implicitHeight + Theme.margin : 0)
        // Its buttons are no wider than a line of text is easy to read, however wide the content.
        width: Math.min(safe.width - 2 * Theme.margin, frame.maximumWidth, Theme.contentWidth)
        spacing: Theme.spaceSmall
    }
}
