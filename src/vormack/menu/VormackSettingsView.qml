import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Common
import Kindora.Vormack

ScreenFrame {
    id: view

    required property VormackSettings screen

    title: "Settings"
    onBack: screen.PopFromStack()

    ScrollColumn {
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
            account: view.screen.account
            rows: view.screen.accountRows
            records: "workouts"
        }
        SectionTitle {
            objectName: "AppSettingsTitle"
            Layout.topMargin: view.screen.accountShown ? Theme.spaceSmall : 0
            text: "You and Your Training"
        }
        SettingRowsCard {
            objectName: "AppSettingsGrid"
            rows: view.screen.bodyRows
        }
        SectionTitle {
            text: "Display"
        }
        SettingRowsCard {
            rows: view.screen.displayRows
        }
    }
}
