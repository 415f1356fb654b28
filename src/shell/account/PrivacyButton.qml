import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Common

// Opens the privacy policy; hidden when the service has none.
Button {
    required property AccountFlows flows

    objectName: "PrivacyButton"
    Layout.alignment: Qt.AlignHCenter
    visible: !!flows && flows.hasPrivacyPolicy
    kind: Button.Plain
    text: "Privacy Policy"
    textColor: Theme.muted
    onClicked: flows.PrivacyClicked()
}
