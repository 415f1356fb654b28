pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Ildrun

// The fasting home while no fast runs: presets, a length of one's own, and the favourites. Two columns on a tablet.
ScreenFrame {
    id: view

    required property SelectScreen screen
    readonly property bool wide: width >= 2 * Theme.contentWidth + Theme.spaceLarge
    readonly property int presetColumns: wide ? 4 : width >= 2 * Theme.contentWidth / 3 ? 4 : 3

    title: "Start a Fast"
    backVisible: false
    maximumWidth: wide ? 2 * Theme.contentWidth + Theme.spaceLarge : Theme.contentWidth
    actions: [
        IconButton {
            objectName: "SwitchToVormacksButton"
            visible: view.screen.editionSwitches
            text: "Switch to exercise"
            glyph: "dumbbell"
            glyphColor: Theme.exercise
            onClicked: view.screen.SwitchToVormacks()
        },
        IconButton {
            objectName: "DietsButton"
            visible: view.screen.editionSwitches
            text: "Back to food logging"
            glyph: "utensils"
            glyphColor: Theme.fasting
            onClicked: view.screen.SwitchToDiets()
        },
        IconButton {
            objectName: "LogsButton"
            text: "Fast History"
            glyph: "history"
            glyphColor: Theme.fasting
            onClicked: view.screen.ActivateLogsWindow()
        }
    ]

    ScrollColumn {
        anchors.fill: parent
        maximumWidth: view.maximumWidth

        GridLayout {
            Layout.fillWidth: true
            columns: view.wide ? 2 : 1
            columnSpacing: Theme.spaceLarge
            rowSpacing: Theme.space

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.contentWidth
                Layout.alignment: Qt.AlignTop
                spacing: Theme.space

                SectionTitle {
                    text: "Preset Fasts"
                }
                GridLayout {
                    objectName: "Presets"
                    Layout.fillWidth: true
                    columns: view.presetColumns
                    columnSpacing: Theme.spaceSmall
                    rowSpacing: Theme.spaceSmall

                    Repeater {
                        model: view.screen.presets

                        Pressable {
                            id: preset

                            required property int modelData

                            objectName: "Preset" + modelData
                            text: modelData + " hours"
                            Layout.fillWidth: true
                            Layout.preferredWidth: Theme.touch
                            implicitHeight: Theme.picture + Theme.spaceLarge
                            radius: Theme.radius
                            color: Theme.card
                            onClicked: view.screen.EnterFast(modelData)

                            contentItem: Item {
                                Column {
                                    anchors.centerIn: parent
                                    width: parent.width

                                    Label {
                                        width: parent.width
                                        text: preset.modelData
                                        size: Theme.textTitle
                                        weight: Font.Bold
                                        color: Theme.fasting
                                        horizontalAlignment: Text.AlignHCenter
                                    }
                                    Label {
                                        width: parent.width
                                        text: "hours"
                                        size: Theme.textSmall
                                        muted: true
                                        horizontalAlignment: Text.AlignHCenter
                                    }
                                }
                            }
                        }
                    }
                }
                Card {
                    padding: 0

                    Pressable {
                        id: custom
                        objectName: "CustomButton"
                        Layout.fillWidth: true
                        text: "Custom Length"
                        implicitHeight: Theme.rowHeight + Theme.spaceSmall
                        horizontalPadding: Theme.margin
                        radius: Theme.radius
                        Accessible.description: hint.text
                        onClicked: view.screen.ActivateCustom()

                        contentItem: RowLayout { // qmllint disable deferred-property-id
                            spacing: Theme.space

                            Glyph {
                                name: "pencil"
                                color: Theme.fasting
                            }
                            Column {
                                Layout.fillWidth: true
                                spacing: Theme.stroke

                                Label {
                                    width: parent.width
                                    text: custom.text
                                    weight: Font.Medium
                                }
                                Label {
                                    id: hint
                                    objectName: "LastCustomText"
                                    width: parent.width
                                    text: view.screen.lastCustomHours > 0 ? "Last custom length: " + view.screen.lastCustomHours + " hours" : "Choose your own days and hours"
                                    size: Theme.textSmall
                                    muted: true
                                    elide: Text.ElideRight
                                }
                            }
                            Glyph {
                                name: "chevron-right"
                                size: Theme.glyphSmall
                            }
                        }
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.contentWidth
                Layout.alignment: Qt.AlignTop
                spacing: Theme.space

                SectionTitle {
                    objectName: "FavoritesTitle"
                    visible: view.screen.favoriteCount > 0
                    text: view.screen.favoritesTitle
                }
                Card {
                    visible: view.screen.favoriteCount === 0

                    EmptyState {
                        objectName: "NoFavorites"
                        Layout.fillWidth: true
                        title: view.screen.favoritesTitle
                        text: "Set a custom length and tap its star before you start. Your favorite fasts wait here for a one-tap start."
                    }
                }
                Card {
                    visible: view.screen.favoriteCount > 0
                    padding: 0
                    spacing: 0

                    Repeater {
                        model: view.screen.buttons

                        FavoriteRow {}
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.margins: Theme.margin
                        visible: view.screen.favoriteCount < 9
                        spacing: Theme.space

                        Glyph {
                            name: "star"
                            color: Theme.faint
                        }
                        Label {
                            objectName: "FreePlaces"
                            Layout.fillWidth: true
                            text: view.screen.freePlacesText
                            muted: true
                            wrap: true
                        }
                    }
                }
            }
        }
    }

    component FavoriteRow: Pressable {
        id: row

        required property SavedCustomButton modelData
        required property int index

        objectName: "Favorite" + index
        text: modelData.timeNameText
        visible: modelData.active
        Layout.fillWidth: true
        implicitHeight: Math.max(Theme.rowHeight + Theme.spaceSmall, implicitContentHeight + topPadding + bottomPadding)
        leftPadding: Theme.margin
        rightPadding: Theme.unit
        verticalPadding: Theme.spaceSmall
        radius: Theme.radius
        Accessible.description: modelData.lastDateText
        onClicked: view.screen.ActivateSaved(index)

        contentItem: RowLayout {
            spacing: Theme.space

            Glyph {
                objectName: "FaveGoldStar"
                name: "star"
                filled: true
                color: Theme.favourite
            }
            Column {
                Layout.fillWidth: true
                spacing: Theme.stroke

                Label {
                    objectName: "TimeNameText"
                    width: parent.width
                    text: row.modelData.timeNameText
                    weight: Font.Medium
                    wrap: true
                }
                Label {
                    objectName: "LastDateText"
                    width: parent.width
                    text: row.modelData.lastDateText
                    size: Theme.textSmall
                    muted: true
                    elide: Text.ElideRight
                }
            }
            IconButton {
                objectName: "RemoveFavorite" + row.index
                text: "Remove " + row.modelData.timeNameText
                glyph: "x"
                onClicked: view.screen.RemoveFavorite(row.index)
            }
        }
    }
}
