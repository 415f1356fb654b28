import QtQuick
import QtQuick.Layouts
import Kindora.DayLog
import Kindora.Ui

// A food and what the chosen amount of it holds, over the children that choose the amount. On a phone the choice stands
// at the foot, over the primary action, and on a short one the food moves up into the title bar, so that nothing has to
// scroll. On a tablet it all stands in the middle of the screen with the action under the choice, the food beside the
// choice where the height has no room for one over the other.
ScreenFrame {
    id: page

    required property PortionWindow portion
    default property alias inputs: inputColumn.data
    property alias goalsShown: facts.goalsShown
    // A line of small print under the food's name.
    property alias note: noteLabel.text
    // How many buttons the heading leaves room for when it is in the title bar.
    property int actionCount: 1
    // The primary action: in the footer, or under the choice on a tablet.
    property Item submit
    readonly property bool centred: width >= Theme.contentWidth + 2 * Theme.spaceLarge && height >= 130 * Theme.unit
    readonly property bool sideBySide: centred && width >= 194 * Theme.unit && foodColumn.implicitHeight + inputColumn.implicitHeight + gap > column.height - column.bottomPadding - Theme.margin
    readonly property bool compact: !centred && height < 175 * Theme.unit
    readonly property int gap: compact ? Theme.spaceSmall : Theme.space
    readonly property int columnWidth: sideBySide ? Math.min(120 * Theme.unit, Math.floor((width - 2 * Theme.margin - Theme.spaceLarge) / 2)) : Math.min(width - 2 * Theme.margin, Theme.contentWidth)

    maximumWidth: sideBySide ? 2 * columnWidth + Theme.spaceLarge : Theme.contentWidth

    footer: ColumnLayout {
        id: footerSlot
        Layout.fillWidth: true
        spacing: 0

        Binding {
            target: page.submit
            property: "parent"
            value: page.centred ? inputColumn : footerSlot
        }
    }

    content: [
        ScrollColumn {
            id: column

            anchors.fill: parent
            maximumWidth: page.maximumWidth
            topPadding: page.centred ? Math.max(0, Math.floor((height - grid.implicitHeight - bottomPadding) / 2)) : 0
            bottomPadding: page.centred ? Theme.margin : Theme.unit
            spacing: page.gap
            stretch: !page.centred
            interactive: contentHeight > height + 1

            GridLayout {
                id: grid

                Layout.fillWidth: true
                Layout.fillHeight: !page.centred
                columns: page.sideBySide ? 2 : 1
                columnSpacing: Theme.spaceLarge
                rowSpacing: page.gap

                // The food: its heading over what the amount holds.
                ColumnLayout {
                    id: foodColumn

                    Layout.fillWidth: !page.sideBySide
                    Layout.preferredWidth: page.columnWidth
                    // On a phone the heading takes the height that is left, and the choice stands at the foot.
                    Layout.fillHeight: !page.centred && !page.compact
                    Layout.alignment: Qt.AlignVCenter
                    spacing: page.gap

                    // Keeps the room for the heading, which reaches up between the buttons of the title bar.
                    Item {
                        id: headingRoom

                        Layout.fillWidth: true
                        Layout.fillHeight: !page.centred
                        Layout.minimumHeight: picture.size + Theme.unit + heading.textHeight + (page.centred ? 0 : heading.y)
                        Layout.preferredHeight: Layout.minimumHeight
                        visible: !page.compact
                    }
                    PortionFacts {
                        id: facts
                        portion: page.portion
                        compact: page.compact
                    }
                }
                ColumnLayout {
                    id: inputColumn
                    Layout.fillWidth: !page.sideBySide
                    Layout.preferredWidth: page.columnWidth
                    Layout.fillHeight: page.compact
                    Layout.alignment: Qt.AlignVCenter
                    spacing: page.gap
                }
            }
        },
        Item {
            id: heading

            readonly property real textX: page.compact ? picture.width + Theme.spaceSmall : 0
            readonly property real textHeight: nameLabel.height + (noteLabel.visible ? noteLabel.height : 0)

            anchors.horizontalCenter: parent.horizontalCenter
            // Over the room kept for it, which is at the top of the left column when the food stands beside the choice.
            anchors.horizontalCenterOffset: page.sideBySide ? -(page.columnWidth + Theme.spaceLarge) / 2 : 0
            y: page.centred ? column.topPadding + foodColumn.y : page.compact ? -Theme.titleBarHeight : -Theme.titleBarHeight + Theme.margin
            width: page.centred ? page.columnWidth : page.compact ? Math.min(Math.min(parent.width, page.maximumWidth) - 2 * (page.actionCount * Theme.touch + Theme.space), textX + Math.ceil(Math.max(nameMetrics.advanceWidth, noteMetrics.advanceWidth)) + Theme.unit) : Math.min(parent.width - 2 * Theme.margin, page.maximumWidth)
            height: page.centred ? headingRoom.height : (page.compact ? 0 : headingRoom.height) - y

            transform: Translate {
                y: page.compact ? 0 : -column.contentY
            }

            TextMetrics {
                id: nameMetrics
                font: nameLabel.font
                text: nameLabel.text
            }
            TextMetrics {
                id: noteMetrics
                font: noteLabel.font
                text: noteLabel.text
            }
            Picture {
                id: picture
                objectName: "PreviewFoodIcon"
                x: page.compact ? 0 : Math.round((heading.width - width) / 2)
                y: Math.round((heading.height - height - (page.compact ? 0 : heading.textHeight + Theme.unit)) / 2)
                // By the height of the page, so that it is drawn once and not again as the layout settles.
                size: page.compact ? Theme.pictureSmall : page.height > 250 * Theme.unit ? 2 * Theme.pictureLarge : page.height > 188 * Theme.unit ? Theme.pictureLarge : Theme.picture
                source: page.portion.foodIcon
            }
            Label {
                id: nameLabel
                objectName: "PreviewFoodNameText"
                x: heading.textX
                y: page.compact ? Math.round((heading.height - heading.textHeight) / 2) : picture.y + picture.height + Theme.unit
                width: heading.width - x
                text: page.portion.foodName
                size: page.compact ? Theme.textLarge : Theme.textTitle
                weight: Font.Bold
                wrap: true
                maximumLineCount: page.compact && noteLabel.visible ? 1 : 2
                horizontalAlignment: page.compact ? Text.AlignLeft : Text.AlignHCenter
                Accessible.role: Accessible.Heading
            }
            Label {
                id: noteLabel
                objectName: "SourceText"
                anchors.top: nameLabel.bottom
                x: nameLabel.x
                width: nameLabel.width
                visible: text !== ""
                size: Theme.textSmall
                muted: true
                horizontalAlignment: nameLabel.horizontalAlignment
            }
        }
    ]
}
