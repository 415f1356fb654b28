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

    // What each option needs: its name in the chosen weight, the segment's insets and paddings, and some air.
    function wantedWidth(index) {
        const inset = index === 0 || index === options.length - 1 ? Theme.unit : 0;
        return Math.ceil(metrics.advanceWidth(options[index])) + inset + 2 * Theme.stroke + 2 * Theme.spaceSmall;
    }

    // Equal shares while every name fits its share; else each option gets what it needs and an equal part of the
    // rest, so that a long name takes room from short ones before it is shrunk.
    readonly property var widths: {
        const count = options.length;
        const wanted = options.map((option, index) => wantedWidth(index));
        if (wanted.every(one => one <= width / count))
            return wanted.map(() => width / count);
        const spare = (width - wanted.reduce((sum, one) => sum + one, 0)) / count;
        return wanted.map(one => one + spare);
    }

    Layout.fillWidth: true
    implicitWidth: options.length * 2 * Theme.touch
    implicitHeight: Theme.touch + Theme.unit
    radius: Theme.radiusSmall
    color: Theme.line

    FontMetrics {
        id: metrics
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textBody
        font.weight: Font.DemiBold
    }
    Row {
        Repeater {
            model: control.options

            Pressable {
                id: segment

                required property int index
                required property string modelData
                readonly property bool selected: index === control.currentIndex

                width: control.widths[index] ?? 0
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
