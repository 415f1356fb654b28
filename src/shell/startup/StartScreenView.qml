import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Shell

Rectangle {
    id: view

    required property StartScreen screen

    color: Theme.background

    // Made once the screen is revealed. Loaded, so not bound: see kindora_lint_qml in cmake/Kindora.cmake.
    Loader {
        anchors.fill: parent
        active: view.screen.revealed

        // qmllint disable unqualified
        sourceComponent: Item {
            ColumnLayout {
                anchors.centerIn: parent
                width: Math.min(view.width - 2 * Theme.spaceLarge, Theme.dialogWidth)
                spacing: Theme.spaceSmall

                Picture {
                    Layout.alignment: Qt.AlignHCenter
                    name: Theme.editionMark
                    size: 30 * Theme.unit
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: Theme.spaceSmall
                    text: Look.edition
                    size: Theme.textHero
                    weight: Font.Bold
                    color: Theme.edition
                    Accessible.role: Accessible.Heading
                }
                Item {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: Theme.spaceLarge
                    implicitWidth: spinner.size
                    implicitHeight: spinner.size

                    Spinner {
                        id: spinner
                        visible: !view.screen.supressed
                        size: Theme.glyph
                        color: Theme.edition
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    // Room for the longest text, so that the mark stands still while the line changes.
                    Layout.preferredHeight: Theme.rowHeight
                    spacing: Theme.unit

                    Label {
                        objectName: "Message"
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: view.screen.message
                        muted: true
                        wrap: true
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Item {
                        objectName: "OfflineNote"
                        Layout.fillWidth: true
                        implicitHeight: Math.max(Theme.glyphSmall, note.implicitHeight)
                        visible: view.screen.offline

                        Row {
                            anchors.centerIn: parent
                            spacing: Theme.unit

                            Glyph {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "cloud-off"
                                size: Theme.glyphSmall
                                color: Theme.muted
                            }
                            Label {
                                id: note
                                text: "Working offline"
                                size: Theme.textSmall
                                muted: true
                            }
                        }
                    }
                    Item {
                        Layout.fillHeight: true
                    }
                }
            }
        }
    }
}
