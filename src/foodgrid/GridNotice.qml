import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// A tinted strip with a short message; all of it is the button that `actionText` names.
Pressable {
    id: notice

    property alias glyph: symbol.name
    property alias actionText: actionLabel.text

    implicitHeight: Math.max(Theme.touch + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: Theme.space
    topPadding: Theme.unit
    bottomPadding: Theme.unit + bottomInset
    color: Theme.accentSoft

    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: Theme.spaceSmall

        Glyph {
            id: symbol
            size: Theme.glyphMedium
            color: Theme.accent
        }
        Label {
            Layout.fillWidth: true
            text: notice.text
            size: Theme.textSmall
            weight: Font.Medium
            wrap: true
        }
        Label {
            id: actionLabel
            weight: Font.DemiBold
            color: Theme.accent
        }
    }
}
