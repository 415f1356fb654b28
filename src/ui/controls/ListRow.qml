import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// A row of a list or menu: glyph or picture, title and subtitle, then a value, any children, and a chevron.
Pressable {
    id: control

    default property alias trailing: extras.data
    property string glyph
    property url picture
    property string subtitle
    property string value
    property bool chevron: false
    property bool destructive: false
    // A hairline above the row: for all but the first of a card.
    property bool divider: false

    Layout.fillWidth: true
    implicitHeight: Math.max(Theme.rowHeight, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: Theme.margin
    verticalPadding: Theme.unit
    radius: Theme.radius
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.description: subtitle || value

    contentItem: Item { // qmllint disable deferred-property-id
        implicitHeight: Math.max(titles.implicitHeight + Theme.spaceSmall, extras.implicitHeight)

        Divider {
            y: -control.topPadding
            width: parent.width
            visible: control.divider
        }
        RowLayout {
            anchors.fill: parent
            spacing: Theme.space

            // What a row may lead with or end in is made only for a row that shows it: most rows show neither.
            Loader {
                visible: active
                active: control.glyph !== ""

                // qmllint disable unqualified
                sourceComponent: Glyph {
                    name: control.glyph
                    color: control.destructive ? Theme.danger : Theme.accent
                }
                // qmllint enable unqualified
            }
            Loader {
                visible: active
                active: String(control.picture) !== ""

                // qmllint disable unqualified
                sourceComponent: Picture {
                    source: control.picture
                    size: Theme.pictureSmall
                }
                // qmllint enable unqualified
            }
            Column {
                id: titles
                Layout.fillWidth: true
                spacing: Theme.stroke

                Label {
                    width: parent.width
                    text: control.text
                    weight: Font.Medium
                    color: control.destructive ? Theme.danger : Theme.text
                    wrap: true
                    maximumLineCount: 2
                }
                Label {
                    width: parent.width
                    visible: text !== ""
                    text: control.subtitle
                    size: Theme.textSmall
                    muted: true
                    wrap: true
                    maximumLineCount: 3
                }
            }
            Label {
                Layout.maximumWidth: control.availableWidth / 2
                visible: text !== ""
                text: control.value
                muted: true
            }
            Row {
                id: extras
                visible: children.length > 0
            }
            Loader {
                visible: active
                active: control.chevron

                sourceComponent: Glyph {
                    name: "chevron-right"
                    color: Theme.faint
                }
            }
        }
    }
}
