import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Common
import Kindora.Ildrun

ScreenFrame {
    id: view

    required property IldrunSettings screen
    readonly property IldrunAccountHandler account: screen.account

    title: "Settings"
    onBack: screen.PopFromStack()

    ScrollColumn {
        id: body
        objectName: "ScrollBody"
        anchors.fill: parent
        spacing: Theme.spaceSmall
        // Without the account section the rows fit on a phone, and stand still.
        interactive: view.screen.accountShown || contentHeight > height

        SectionTitle {
            objectName: "AccountSettingsTitle"
            visible: view.screen.accountShown
            text: "Account"
        }
        AccountPanel {
            visible: view.screen.accountShown
            Layout.fillWidth: true
            account: view.account
            rows: view.screen.accountRows
            records: "fasts"
        }
        SectionTitle {
            objectName: "AppSettingsTitle"
            Layout.topMargin: view.screen.accountShown ? Theme.spaceSmall : 0
            text: "Fasting"
        }
        SettingRowsCard {
            objectName: "AppSettingsGrid"
            rows: view.screen.fastingRows
        }
        SectionTitle {
            text: "You and Your Units"
        }
        SettingRowsCard {
            rows: view.screen.personalRows
        }
    }
}
