import QtQuick
import QtQuick.Layouts
import Kindora.DayLog
import Kindora.Ui

// A food and what the chosen amount of it holds, over the children that choose the amount. On a short screen the food
// moves up into the title bar, so that nothing has to scroll.
ScreenFrame {
    id: page

    required property PortionWindow portion
    default property alias inputs: inputColumn.data
    property alias goalsShown: facts.goalsShown
    // A line of small print under the food's name.
    property alias note: noteLabel.text
    // How many buttons the heading leaves room for when it is in the title bar.
    property int actionCount: 1
    readonly property bool compact: height < 175 * Theme.unit
    readonly property int gap: compact ? Theme.spaceSmall : Theme.space

    content: [
        ScrollColumn {
            id: column

            anchors.fill: parent
            bottomPadding: Theme.unit
            spacing: page.gap
            stretch: true
            interactive: contentHeight > height + 1

            // Keeps the room for the heading, which reaches up between the buttons of the title bar.
            Item {
                id: headingRoom

                Layout.fillHeight: true
                Layout.minimumHeight: picture.size + Theme.unit + heading.textHeight + heading.y
                Layout.preferredHeight: Layout.minimumHeight
                visible: !page.compact
            }
            PortionFacts {
                id: facts
                portion: page.portion
                compact: page.compact
            }
            ColumnLayout {
                id: inputColumn
                Layout.fillHeight: page.compact
                spacing: page.gap
            }
        },
        Item {
            id: heading

            readonly property real textX: page.compact ? picture.width + Theme.spaceSmall : 0
            readonly property real textHeight: nameLabel.height + (noteLabel.visible ? noteLabel.height : 0)

            anchors.horizontalCenter: parent.horizontalCenter
            y: page.compact ? -Theme.titleBarHeight : -Theme.titleBarHeight + Theme.margin
            width: page.compact ? Math.min(Math.min(parent.width, page.maximumWidth) - 2 * (page.actionCount * Theme.touch + Theme.space), textX + Math.ceil(Math.max(nameMetrics.advanceWidth, noteMetrics.advanceWidth)) + Theme.unit) : Math.min(parent.width - 2 * Theme.margin, page.maximumWidth)
            height: (page.compact ? 0 : headingRoom.height) - y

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
