import QtQuick
import Kindora.Ui

// A row that opens an address in the browser; without an address it is hidden.
ListRow {
    id: view

    property url url
    property WebLinkButton button: WebLinkButton {
        url: view.url
    }

    visible: button !== null && String(button.url) !== ""
    subtitle: button && button.failed ? "The link could not be opened." : ""
    Accessible.role: Accessible.Link
    onClicked: button.Clicked()

    Glyph {
        name: "external-link"
    }
}
