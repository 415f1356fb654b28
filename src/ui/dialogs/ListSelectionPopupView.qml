pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui

Dialog {
    id: view

    required property ListSelectionPopup screen
    // A short plain message serves as the heading.
    readonly property bool messageIsTitle: screen.title === "" && !screen.richMessage && screen.message.length <= 40

    function highlight(index) {
        const row = rows.itemAt(index);
        if (!row)
            return;
        screen.ChangeSelection(index);
        row.forceActiveFocus(Qt.TabFocusReason);
    }
    function focusCurrentRow() {
        const row = rows.itemAt(screen.currentIndex);
        if (row)
            row.focus = true;
    }

    title: messageIsTitle ? screen.message : screen.title
    spacing: Theme.unit
    onDismissed: screen.PopFromStack()
    Keys.onUpPressed: highlight(screen.currentIndex - 1)
    Keys.onDownPressed: highlight(screen.currentIndex + 1)
    Component.onCompleted: focusCurrentRow()

    DialogMessage {
        Layout.bottomMargin: Theme.spaceSmall
        screen: view.screen
        visible: !view.messageIsTitle
    }
    Repeater {
        id: rows
        model: view.screen.labels

        ListRow {
            id: row

            required property int index
            required property string modelData
            readonly property bool current: index === view.screen.currentIndex

            objectName: "ListItem" + index
            text: modelData
            radius: Theme.radiusSmall
            color: current ? Theme.accentSoft : Theme.background
            Accessible.role: Accessible.RadioButton
            Accessible.checked: current
            onClicked: view.screen.Select(index)

            Glyph {
                name: row.current ? "circle-check" : "circle"
                color: row.current ? Theme.accent : Theme.faint
            }
        }
    }
    Label {
        Layout.fillWidth: true
        visible: rows.count === 0
        text: "There is nothing to choose from yet."
        muted: true
        wrap: true
    }

    footer: Button {
        objectName: "DoneButton"
        Layout.fillWidth: true
        text: "Done"
        enabled: view.screen.currentIndex >= 0
        onClicked: view.screen.Submit()
    }
}
