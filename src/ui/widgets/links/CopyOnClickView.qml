import QtQuick
import Kindora.Ui

// A row that copies its text, and shows a tick for a moment.
ListRow {
    id: view

    signal copied

    Accessible.description: "Copy"
    onClicked: {
        copier.Clicked();
        confirmation.restart();
        copied();
    }

    Glyph {
        name: confirmation.running ? "check" : "copy"
        color: confirmation.running ? Theme.success : Theme.muted

        CopyOnClick {
            id: copier
            text: view.text
        }
        PauseAnimation {
            id: confirmation
            duration: 2 * Theme.spin
        }
    }
}
