import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Common

// The account section over the fasting and exercise editions' settings, in the edition's own app.
ColumnLayout {
    id: section

    required property EditionSettings screen

    spacing: Theme.spaceSmall

    SectionTitle {
        objectName: "AccountSettingsTitle"
        text: "Account"
    }
    AccountPanel {
        Layout.fillWidth: true
        account: section.screen.account
        rows: section.screen.accountRows
        records: section.screen.records
    }
}
