pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui

Dialog {
    id: view

    required property Popup screen
    readonly property var options: screen.options
    readonly property bool sideBySide: options.length === 2 && options.every(caption => captionFont.advanceWidth(caption) < (buttons.width - buttons.columnSpacing) / 2 - 2 * Theme.margin)
    readonly property var order: sideBySide ? screen.sideBySideOrder : screen.stackedOrder
    readonly property var kinds: sideBySide ? screen.sideBySideKinds : screen.stackedKinds

    title: screen.title
    closeVisible: screen.cancelShown
    onDismissed: if (screen.cancelShown)
        screen.Cancel()

    FontMetrics {
        id: captionFont
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textLarge
        font.weight: Font.DemiBold
    }
    DialogMessage {
        screen: view.screen
    }

    footer: GridLayout {
        id: buttons
        Layout.fillWidth: true
        columns: view.sideBySide ? 2 : 1
        columnSpacing: Theme.spaceSmall
        rowSpacing: Theme.spaceSmall

        Repeater {
            model: view.options.length

            Button {
                required property int index
                readonly property int position: view.order[index] || 1
                // The choice that is in force now, among options that are all alike.
                readonly property bool current: position === view.screen.current

                objectName: "OptionButton" + position
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.touch
                text: view.options[position - 1] || ""
                glyph: current ? "check" : ""
                kind: view.kinds[position - 1] ?? Button.Secondary
                focus: position === view.screen.enterPosition
                Accessible.checkable: view.screen.current > 0
                Accessible.checked: current
                onClicked: view.screen.ButtonPressed(position)
            }
        }
    }
}
