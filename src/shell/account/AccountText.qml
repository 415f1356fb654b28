import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// A centred line or paragraph of an account screen.
Label {
    property bool heading: false

    Layout.fillWidth: true
    size: heading ? Theme.textTitle : Theme.textBody
    weight: heading ? Font.Bold : Font.Normal
    muted: !heading
    wrap: true
    horizontalAlignment: Text.AlignHCenter
    Accessible.role: heading ? Accessible.Heading : Accessible.StaticText
}
