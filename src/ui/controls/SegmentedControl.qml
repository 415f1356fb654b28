pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// One choice out of a few, side by side. It reports a tap; the owner sets `currentIndex`.
Rectangle {
    id: control

    property var options: []
    property int currentIndex: -1

    signal activated(int index)

    Layout.fillWidth: true
    implicitWidth: options.length * 2 * Theme.touch
    implicitHeight: Theme.touch + Theme.unit
    radius: Theme.radiusSmall
    color: Theme.line

    Row {
        Repeater {
            model: control.options

            Pressable {
                id: segment

                required property int index
                required property string modelData
                readonly property bool selected: index === control.currentIndex

                width: control.width / control.options.length
                height: control.height
                topInset: Theme.unit
                bottomInset: Theme.unit
                leftInset: index === 0 ? Theme.unit : 0
                rightInset: index === control.options.length - 1 ? Theme.unit : 0
                leftPadding: leftInset + Theme.stroke
                rightPadding: rightInset + Theme.stroke
                radius: Theme.radiusSmall - Theme.stroke
                text: modelData
                color: selected ? Theme.card : Theme.clear
                Accessible.role: Accessible.RadioButton
                Accessible.checked: selected
                onClicked: control.activated(index)

                contentItem: Label {
                    text: segment.text
                    weight: segment.selected ? Font.DemiBold : Font.Normal
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.textSmall
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
