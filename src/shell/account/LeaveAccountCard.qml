import QtQuick
import Kindora.Ui
import Kindora.Common

// The two ways out of an e-mail account.
Card {
    id: card

    required property AccountFlows flows

    objectName: "HasAccountButtons"
    padding: 0
    spacing: 0

    ListRow {
        objectName: "LogoutButton"
        text: "Log Out"
        glyph: "log-out"
        onClicked: card.flows.Logout()
    }
    ListRow {
        objectName: "DeleteAccountButton"
        text: "Delete Account"
        glyph: "trash-2"
        destructive: true
        divider: true
        onClicked: card.flows.DeleteAccount()
    }
}
