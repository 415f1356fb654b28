import QtQuick
import QtQuick.Layouts
import Kindora.Ui

Dialog {
    id: view

    required property Popup screen
    readonly property var options: screen.options
    readonly property bool sideBySide: options.length === 2 && options.every(caption => captionFont.advanceWidth(caption) < (buttons.width - buttons.columnSpacing) / 2 - 2 * Theme.margin)
    // The positions of the buttons in the order shown: a stacked "Cancel" goes to the foot.
    readonly property var order: {
        const positions = options.map((caption, index) => index + 1);
        return options.length > 1 && options[0] === "Cancel" && !sideBySide ? positions.slice(1).concat(1) : positions;
    }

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
                readonly property bool declines: view.options.length > 1 && text === "Cancel"
                readonly property bool main: position === view.options.length && position < 3 && !declines
                // The choice that is in force now, among options that are all alike.
                readonly property bool current: position === view.screen.current

                objectName: "OptionButton" + position
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.touch
                text: view.options[position - 1] || ""
                glyph: current ? "check" : ""
                kind: current ? Button.Primary : main ? (view.screen.destructive ? Button.Destructive : Button.Primary) : declines && !view.sideBySide ? Button.Plain : Button.Secondary
                focus: view.screen.destructive ? position === 1 : current || main && view.screen.current === 0
                Accessible.checkable: view.screen.current > 0
                Accessible.checked: current
                onClicked: view.screen.ButtonPressed(position)
            }
        }
    }
}
