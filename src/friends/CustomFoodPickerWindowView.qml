pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Common
import Kindora.Ui
import Kindora.Friends

ScreenFrame {
    id: view

    required property CustomFoodPickerWindow screen
    readonly property int columnWidth: Math.min(width - 2 * Theme.margin, Theme.wideContentWidth)
    readonly property int columns: Math.max(1, Math.floor((columnWidth + Theme.spaceSmall) / (Theme.dialogWidth * 0.7)))

    title: "Shared Foods"
    maximumWidth: Theme.wideContentWidth
    onBack: screen.PopFromStack()

    footer: Button {
        objectName: "AddAllButton"
        visible: view.screen.addAllShown
        Layout.fillWidth: true
        Layout.maximumWidth: Theme.contentWidth
        Layout.alignment: Qt.AlignHCenter
        glyph: "download"
        text: "Save Selected to My Foods"
        onClicked: view.screen.AddAllSelectedFoods()
    }

    ColumnLayout {
        id: top
        x: Math.round((parent.width - width) / 2)
        width: view.columnWidth
        spacing: Theme.space

        Card {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceSmall

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space

                Rectangle {
                    implicitWidth: Theme.picture + Theme.margin
                    implicitHeight: implicitWidth
                    radius: Theme.radius
                    color: Theme.accentSoft

                    Picture {
                        objectName: "FriendIconImage"
                        anchors.centerIn: parent
                        source: view.screen.friendPicture
                        size: view.screen.official ? Theme.picture * 0.75 : Theme.picture
                    }
                    Glyph {
                        anchors.centerIn: parent
                        visible: String(view.screen.friendPicture) === ""
                        name: "user-round"
                        color: Theme.accent
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.stroke

                    Label {
                        objectName: "FriendNameText"
                        Layout.fillWidth: true
                        text: view.screen.friendName
                        size: Theme.textLarge
                        weight: Font.DemiBold
                        wrap: true
                        maximumLineCount: 2
                    }
                    Label {
                        objectName: "FriendEmailText"
                        Layout.fillWidth: true
                        text: view.screen.friendEmail
                        muted: true
                        wrap: true
                        maximumLineCount: 2
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceLarge

                Repeater {
                    model: [["FriendFoodNumberText", view.screen.foodCount, "Foods"], ["FriendMealNumberText", view.screen.mealCount, "Meals"]]

                    Column {
                        id: count

                        required property var modelData

                        Label {
                            objectName: count.modelData[0]
                            text: count.modelData[1]
                            size: Theme.textTitle
                            weight: Font.Bold
                        }
                        Label {
                            text: count.modelData[2]
                            size: Theme.textSmall
                            muted: true
                        }
                    }
                }
            }
        }
        SearchField {
            Layout.fillWidth: true
            placeholderText: "Filter by name"
            text: view.screen.filter
            onEdited: text => view.screen.ChangeFilter(text)
        }
        EmptyState {
            objectName: "NoSharedFoodsText"
            Layout.fillWidth: true
            visible: view.screen.shownCount === 0
            picture: "shallow-pan-of-food"
            title: view.screen.filter === "" ? "Nothing shared yet" : "No match"
            text: view.screen.filter === "" ? "When your friend saves custom foods or meals, they show up here for you to copy." : "No shared food or meal has that in its name."
        }
    }
    GridView {
        id: grid
        objectName: "ScreenScroll"
        x: top.x
        y: top.height + Theme.space
        width: view.columnWidth + Theme.spaceSmall
        height: parent.height - y
        bottomMargin: Theme.margin
        cellWidth: Math.floor((view.columnWidth + Theme.spaceSmall) / view.columns)
        cellHeight: Theme.rowHeight + Theme.spaceLarge
        model: view.screen.buttons
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        delegate: SharedFoodTile {
            width: grid.cellWidth - Theme.spaceSmall
            height: grid.cellHeight - Theme.spaceSmall
        }
    }
}
