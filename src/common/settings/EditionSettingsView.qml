import QtQuick
import Kindora.Ui
import Kindora.Common

// The fasting and exercise editions' settings, under the account section in the edition's own app.
ScreenFrame {
    id: view

    required property EditionSettings screen

    title: "Settings"
    maximumWidth: groups.rowsWidth
    onBack: screen.PopFromStack()

    SettingsColumns {
        id: groups
        anchors.fill: parent
        screen: view.screen
        leading: Qt.resolvedUrl("EditionAccountSection.qml")
        leadingShown: view.screen.accountShown
    }
}
