import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// A card whose heading shows or hides the children under it.
Card {
    id: view

    default property alias rows: body.data
    property Expandable expandable: Expandable {}
    property alias title: heading.text
    property alias value: heading.value
    // Shows the "+" or "-" in place of the chevron.
    property bool showsSign: false
    readonly property bool expanded: expandable !== null && expandable.expanded

    padding: 0
    spacing: 0

    content: [
        ListRow {
            id: heading
            objectName: "ExpandButton"
            Accessible.description: view.expanded ? "Expanded" : "Collapsed"
            onClicked: view.expandable.Toggle()

            Glyph {
                visible: !view.showsSign
                name: "chevron-down"
                rotation: view.expanded ? 0 : -90

                Behavior on rotation {
                    NumberAnimation {
                        duration: Theme.quick
                    }
                }
            }
            Label {
                width: Theme.glyph
                visible: view.showsSign
                text: view.expandable ? view.expandable.expansionText : ""
                size: Theme.textTitle
                muted: true
                horizontalAlignment: Text.AlignHCenter
            }
        },
        ColumnLayout {
            id: body
            visible: view.expanded
            spacing: 0
        }
    ]
}
