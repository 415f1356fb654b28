pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Vormack

// The plans as stored, under a word on what to do; a tap starts one.
ScreenFrame {
    id: view

    required property VormackSelector screen

    objectName: "VormackSelector"
    title: "Choose a Vormack"
    onBack: view.screen.PopFromStack()

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.space

        Label {
            objectName: "Instructions"
            Layout.fillWidth: true
            text: view.screen.rows.length > 0 ? "Tap a vormack to start exercising with it." : "You have no vormacks yet. Make one on the plans screen first."
            muted: true
            wrap: true
        }
        Card {
            objectName: "Grid"
            visible: view.screen.rows.length > 0
            padding: 0
            spacing: 0

            Repeater {
                model: view.screen.rows

                ColumnLayout {
                    id: entry

                    required property VormackSelectionButton modelData
                    required property int index

                    Layout.fillWidth: true
                    spacing: 0

                    Divider {
                        Layout.fillWidth: true
                        Layout.leftMargin: Theme.margin
                        visible: entry.index > 0
                    }
                    VormackSelectionRow {
                        modelData: entry.modelData
                        index: entry.index
                    }
                }
            }
        }
    }
}
