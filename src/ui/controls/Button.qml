import QtQuick
import Kindora.Ui

// A captioned button. A screen has one of the Primary kind.
Pressable {
    id: control

    enum Kind {
        Primary,
        Secondary,
        Plain,
        Destructive
    }

    property int kind: Button.Primary
    property string glyph
    property bool compact: kind === Button.Plain
    property color textColor: enabled ? [Theme.textOnAccent, Theme.accent, Theme.accent, Theme.danger][kind] : Theme.muted

    implicitHeight: compact ? Theme.touch : Theme.buttonHeight
    horizontalPadding: compact ? Theme.space : Theme.margin
    radius: compact ? Theme.radiusSmall : Theme.radius
    color: enabled || kind === Button.Plain ? [Theme.accent, Theme.accentSoft, Theme.clear, Theme.dangerSoft][kind] : Theme.line

    contentItem: Item { // qmllint disable deferred-property-id
        implicitWidth: caption.implicitWidth + caption.x

        Row {
            anchors.centerIn: parent
            spacing: Theme.spaceSmall

            Glyph {
                anchors.verticalCenter: parent.verticalCenter
                visible: name !== ""
                name: control.glyph
                color: control.textColor
            }
            Label {
                id: caption
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, Math.ceil(control.availableWidth - x))
                text: control.text
                size: control.compact ? Theme.textBody : Theme.textLarge
                weight: Font.DemiBold
                color: control.textColor
            }
        }
    }
}
