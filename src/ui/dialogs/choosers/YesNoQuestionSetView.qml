pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui

ColumnLayout {
    id: view

    required property YesNoQuestionSet control

    component Answer: Button {
        required property bool yes
        readonly property bool chosen: view.control.status === (yes ? YesNoQuestionSet.Yes : YesNoQuestionSet.No)

        objectName: text + "Button"
        Layout.fillWidth: true
        Layout.preferredWidth: Theme.touch
        text: yes ? "Yes" : "No"
        kind: chosen ? Button.Primary : Button.Secondary
        color: chosen ? Theme.accent : Theme.line
        compact: true
        Accessible.role: Accessible.RadioButton
        Accessible.checked: chosen
        onClicked: view.control.SetQuestion(yes)
    }

    spacing: Theme.spaceSmall

    Label {
        Layout.fillWidth: true
        visible: text !== ""
        text: view.control.myQuestion
        wrap: true
    }
    RowLayout {
        spacing: Theme.spaceSmall

        Answer {
            yes: true
        }
        Answer {
            yes: false
        }
    }
}
