pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// A card in the middle of a dimmed screen: a title, the children in a column that scrolls if it must, and a footer.
Item {
    id: dialog

    default property alias content: body.content
    property alias footer: footerColumn.data
    property alias title: titleLabel.text
    property alias closeVisible: closeButton.visible
    property alias spacing: body.spacing
    property int maximumWidth: Theme.dialogWidth

    // A click outside the card, or on its close button.
    signal dismissed

    Accessible.role: Accessible.Dialog
    Accessible.name: title

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        MouseArea {
            objectName: "Scrim"
            anchors.fill: parent
            hoverEnabled: true
            onClicked: dialog.dismissed()
            onWheel: wheel => wheel.accepted = true
        }
    }
    RebuildAreaToSafeArea {
        id: safe
    }
    Rectangle {
        id: card

        readonly property int padding: Theme.margin + Theme.unit
        readonly property real headerHeight: dialog.title !== "" || closeButton.visible ? Math.max(titleLabel.y + titleLabel.height + Theme.space, closeButton.visible ? closeButton.y + closeButton.height : 0) : padding
        readonly property real footerHeight: padding + (footerColumn.implicitHeight > 0 ? footerColumn.implicitHeight + Theme.margin : 0)

        objectName: "DialogCard"
        anchors.centerIn: safe
        width: Math.min(safe.width - 2 * Theme.margin, dialog.maximumWidth)
        height: Math.min(safe.height - 2 * Theme.margin, headerHeight + body.implicitHeight + footerHeight)
        radius: Theme.radius
        color: Theme.card

        MouseArea {
            anchors.fill: parent
        }
        Label {
            id: titleLabel
            objectName: "Title"
            x: card.padding
            y: card.padding
            width: card.width - x - (closeButton.visible ? Theme.touch + Theme.spaceSmall : x)
            size: Theme.textTitle
            weight: Font.Bold
            wrap: true
            maximumLineCount: 3
            Accessible.role: Accessible.Heading
        }
        ScrollColumn {
            id: body
            y: card.headerHeight
            width: card.width
            height: card.height - y - card.footerHeight
            maximumWidth: width
            sidePadding: card.padding
            bottomPadding: 0
            interactive: contentHeight > height + 1
        }
        ColumnLayout {
            id: footerColumn
            x: card.padding
            y: card.height - card.padding - implicitHeight
            width: card.width - 2 * x
            spacing: Theme.spaceSmall
        }
        IconButton {
            id: closeButton
            objectName: "CloseButton"
            x: card.width - width - Theme.spaceSmall
            y: Theme.space
            text: "Close"
            glyph: "x"
            onClicked: dialog.dismissed()
        }
    }
}
