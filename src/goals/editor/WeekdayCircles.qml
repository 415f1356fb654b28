pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// Seven weekday toggles, Sunday first: filled on the days a goal applies, in the warning colour where another goal
// applies too, with a line that says what that colour means.
ColumnLayout {
    id: days

    // "active", "inactive" or "conflict" a day.
    required property var states
    readonly property var letters: ["S", "M", "T", "W", "T", "F", "S"]
    readonly property var names: ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]
    readonly property bool conflicts: (states ?? []).indexOf("conflict") >= 0

    signal toggled(int day)

    Layout.fillWidth: true
    spacing: Theme.spaceSmall

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.unit

        Repeater {
            model: 7

            Pressable {
                id: day

                required property int index
                readonly property string state: days.states[index] ?? "inactive"

                objectName: "Day" + index
                Layout.fillWidth: true
                text: days.names[index]
                checkable: true
                checked: state !== "inactive"
                Accessible.description: state === "conflict" ? "Another goal applies too" : ""
                onClicked: days.toggled(index)

                contentItem: Item {
                    Rectangle {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, Theme.touch - Theme.spaceSmall)
                        height: width
                        radius: width / 2
                        color: day.state === "conflict" ? Theme.danger : day.state === "active" ? Theme.accent
                                                                                               : Theme.clear
                        border.color: day.state === "inactive" ? Theme.line : Theme.clear
                        border.width: Theme.stroke

                        Label {
                            anchors.centerIn: parent
                            text: days.letters[day.index]
                            weight: Font.DemiBold
                            color: day.state === "inactive" ? Theme.muted : Theme.textOnAccent
                        }
                    }
                }
            }
        }
    }
    Label {
        objectName: "ConflictHint"
        Layout.fillWidth: true
        visible: days.conflicts
        text: "Days in red have another goal too: you pick one when the day begins."
        size: Theme.textSmall
        color: Theme.danger
        wrap: true
    }
}
