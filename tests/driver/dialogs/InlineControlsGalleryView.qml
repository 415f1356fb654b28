pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Driver

Rectangle {
    id: view

    required property InlineControlsGallery screen

    color: Theme.background

    ScrollColumn {
        anchors.fill: parent
        anchors.bottomMargin: bar.height
        topPadding: Theme.spaceSmall

        RowLayout {
            BackButton {}
            Label {
                Layout.fillWidth: true
                text: "Inline Controls"
                size: Theme.textLarge
                weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
            }
            IconButton {
                objectName: "OptionsButton"
                text: "Options"
                glyph: "ellipsis-vertical"
                onClicked: view.screen.menu.OpenDownMenu(this)
            }
        }
        Card {
            RowLayout {
                Label {
                    Layout.fillWidth: true
                    text: "Sets"
                }
                InlineNumericUpDownView {
                    objectName: "Sets"
                    Layout.fillWidth: false
                    name: "Sets"
                    control: view.screen.sets
                }
            }
            Divider {
                Layout.fillWidth: true
            }
            YesNoQuestionSetView {
                control: view.screen.question
            }
        }
        Card {
            Flow {
                Layout.fillWidth: true
                spacing: Theme.spaceSmall

                Repeater {
                    model: view.screen.categories

                    CategoryDropdownButtonView {
                        required property var modelData

                        control: modelData
                    }
                }
            }
            Row {
                spacing: Theme.spaceSmall

                Repeater {
                    model: view.screen.categories

                    Chip {
                        required property var modelData

                        objectName: text + "Filter"
                        visible: modelData.filterAvailable
                        selected: modelData.selected
                        text: modelData.myDropFilter
                        onClicked: view.screen.Filter(text)
                    }
                }
            }
        }
        Card {
            padding: 0
            spacing: 0

            ListRow {
                text: "Three choices"
                value: view.screen.lastChoice
                onClicked: view.screen.ShowChoices()
            }
            ListRow {
                text: "Tutorial hint"
                divider: true
                onClicked: view.screen.ShowTutorial()
            }
            ListRow {
                text: "Loading overlay"
                divider: true
                onClicked: view.screen.ShowLoading()
            }
            ListRow {
                objectName: "MenuRow"
                text: "Menu near the bottom"
                divider: true
                onClicked: view.screen.menu.OpenDownMenu(this)
            }
        }
    }
    Rectangle {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.bottomBarHeight
        color: Theme.card

        RowLayout {
            anchors.fill: parent

            ToolbarButtonView {
                text: "Controls"
                glyph: "layout-grid"
                stateName: "InlineControlsGallery"
            }
            ToolbarButtonView {
                text: "Help"
                glyph: "info"
                stateName: "Popup"
                onClicked: view.screen.ShowHelp()

                HitHelpButtonFirstTime {
                    uniqueID: "GalleryHelp"
                }
            }
        }
    }
    DropdownMenu {
        menu: view.screen.menu
    }
    TutorialPanelView {
        screen: view.screen.tutorial
        title: "Tip"
        text: "Hold a plus or minus button to count faster."
    }
}
