pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Vormack

// The ready-made routines: a tap on one asks to turn it into plans of the user's own.
ScreenFrame {
    id: view

    required property RoutinePicker screen

    objectName: "RoutinePicker"
    title: "Routines"
    onBack: view.screen.BackToSelect()

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.space

        Label {
            Layout.fillWidth: true
            text: "Pick a programme to add its plans to My Vormacks. You can change them afterwards like any other plan."
            muted: true
            wrap: true
        }
        Card {
            objectName: "RoutineList"
            visible: routines.count > 0
            padding: 0
            spacing: 0

            Repeater {
                id: routines

                model: view.screen.routines

                ListRow {
                    required property RoutineButton modelData
                    required property int index

                    objectName: "Routine" + index
                    divider: index > 0
                    glyph: "list-checks"
                    text: modelData.routineName
                    subtitle: modelData.summary
                    chevron: true
                    onClicked: modelData.TappedRoutine()
                }
            }
        }
        Card {
            visible: routines.count === 0

            EmptyState {
                Layout.fillWidth: true
                title: "No routines"
                text: "The ready-made routines could not be read. Go back and make a plan of your own with New Vormack."
            }
        }
    }
}
