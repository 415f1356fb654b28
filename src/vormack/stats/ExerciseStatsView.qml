pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Charts
import Kindora.Common
import Kindora.Vormack

// Progress per exercise: search, category chips with a list and arrows, and a card a exercise with its best and chart.
ScreenFrame {
    id: view

    required property ExerciseStats screen
    // A tablet gets more columns, not wider cards.
    readonly property int columns: width >= 2 * Theme.contentWidth ? 3 : width >= 1.4 * Theme.contentWidth ? 2 : 1

    title: "Progress"
    backVisible: false
    actions: [
        IconButton {
            objectName: "SwitchToIldrunButton"
            visible: !view.screen.ownEdition
            text: "Go to Ildrun"
            glyph: "timer"
            onClicked: view.screen.SwitchToIldrun()
        },
        IconButton {
            objectName: "SwitchToDietsButton"
            visible: !view.screen.ownEdition
            text: "Back to Diets"
            glyph: "utensils"
            onClicked: view.screen.SwitchToDiets()
        },
        IconButton {
            objectName: "CategoryListButton"
            visible: view.screen.categories.length > 1
            text: "Choose a category"
            glyph: "list"
            glyphColor: Theme.exercise
            onClicked: view.screen.PushCategoryList()
        }
    ]

    EmptyState {
        objectName: "NoDataPanel"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, Theme.contentWidth)
        visible: view.screen.noData
        picture: "chart-increasing"
        title: "No progress to show yet"
        text: "Record an exercise in two vormacks and its personal best and chart show here."
    }

    Item {
        anchors.fill: parent
        visible: !view.screen.noData

        SearchField {
            id: field
            objectName: "FilterInput"
            x: Theme.margin
            width: parent.width - 2 * x
            placeholderText: "Search exercises"
            text: view.screen.filterText
            onEdited: text => view.screen.ChangeFilter(text)
        }
        IconButton {
            id: previous
            objectName: "PreviousCategoryButton"
            y: categoryBar.y
            text: "Previous category"
            glyph: "chevron-left"
            onClicked: view.screen.ChangeCategory(true)
        }
        Flickable {
            id: categoryBar
            objectName: "CategoryContainer"
            x: previous.width
            y: field.y + field.height + Theme.spaceSmall
            width: next.x - x
            height: Theme.touch
            contentWidth: chips.width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Row {
                id: chips
                spacing: Theme.spaceSmall

                Repeater {
                    model: view.screen.categories

                    Chip {
                        id: chip

                        required property string modelData
                        required property int index

                        objectName: "Category" + index
                        text: modelData
                        selected: view.screen.highlightedCategory === index
                        onClicked: view.screen.SelectCategoryButton(index)
                        onSelectedChanged: if (selected) categoryBar.contentX = Math.max(0, Math.min(chip.x - Theme.margin, chips.width - categoryBar.width))
                    }
                }
            }
        }
        MouseArea {
            anchors.fill: categoryBar
            acceptedButtons: Qt.NoButton
            onWheel: wheel => categoryBar.contentX = Math.max(0, Math.min(categoryBar.contentX - wheel.angleDelta.y - wheel.angleDelta.x, chips.width - categoryBar.width))
        }
        IconButton {
            id: next
            objectName: "NextCategoryButton"
            x: parent.width - width
            y: categoryBar.y
            text: "Next category"
            glyph: "chevron-right"
            onClicked: view.screen.ChangeCategory(false)
        }
        Label {
            id: total
            objectName: "TotalReportsText"
            x: Theme.margin
            y: categoryBar.y + categoryBar.height + Theme.unit
            width: parent.width - 2 * x
            text: view.screen.totalReportsText + " exercises shown"
            size: Theme.textSmall
            muted: true
        }
        GridView {
            id: grid

            readonly property int columns: view.columns
            property int resets: view.screen.scrollResets

            objectName: "Grid"
            x: Theme.margin - Theme.spaceSmall / 2
            y: total.y + total.height + Theme.spaceSmall
            width: parent.width - 2 * x
            height: parent.height - y
            cellWidth: Math.max(1, Math.floor(width / columns))
            cellHeight: Theme.space + 5 * Theme.touch + Theme.spaceLarge
            model: view.screen.reports
            cacheBuffer: 0
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Accessible.role: Accessible.List
            Accessible.name: "Exercises"
            onResetsChanged: positionViewAtBeginning()

            Label {
                objectName: "NoMatchText"
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.spaceLarge
                width: Math.min(parent.width - 2 * Theme.margin, Theme.contentWidth)
                visible: grid.count === 0
                text: view.screen.filterText !== "" ? "No exercise matches. Try another word, or clear the search." : "No exercise of this category. Choose another, or All Categories."
                muted: true
                wrap: true
                horizontalAlignment: Text.AlignHCenter
            }

            delegate: Item {
                id: cell

                required property ExerciseReport modelData
                required property int index

                width: grid.cellWidth
                height: grid.cellHeight

                Card {
                    objectName: "ExerciseReport"
                    anchors.fill: parent
                    anchors.margins: Theme.spaceSmall / 2
                    anchors.bottomMargin: Theme.spaceSmall
                    spacing: Theme.unit

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.space

                        Picture {
                            objectName: "ExerciseImage"
                            source: cell.modelData.icon
                            size: Theme.touch
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0

                            Label {
                                objectName: "TitleText"
                                Layout.fillWidth: true
                                text: cell.modelData.title
                                size: Theme.textLarge
                                weight: Font.DemiBold
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "PersonalBestDate"
                                Layout.fillWidth: true
                                text: "Personal best on " + cell.modelData.bestDate
                                size: Theme.textSmall
                                muted: true
                                elide: Text.ElideRight
                            }
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spaceSmall

                        Glyph {
                            name: "trophy"
                            color: Theme.exercise
                        }
                        Label {
                            objectName: "PersonalBestValue"
                            text: cell.modelData.bestValue
                            size: Theme.textTitle
                            weight: Font.Bold
                            elide: Text.ElideRight
                        }
                        Label {
                            visible: cell.modelData.bestUnit !== ""
                            text: cell.modelData.bestUnit
                            muted: true
                        }
                        Label {
                            objectName: "PersonalBestSets"
                            Layout.fillWidth: true
                            visible: cell.modelData.bestSets !== ""
                            text: cell.modelData.bestSets
                            muted: true
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignRight
                        }
                        Item {
                            Layout.fillWidth: true
                            visible: cell.modelData.bestSets === ""
                        }
                    }
                    AreaChartView {
                        id: chart

                        // Whole within the list, or not drawn: not every renderer cuts the sloped lines at its edge.
                        readonly property bool inView: {
                            const top = grid.contentY >= 0 && cell.y >= 0 ? chart.mapToItem(grid, 0, 0).y : 0;
                            return top >= -Theme.unit && top + chart.height + Theme.spaceLarge <= grid.height;
                        }
                        // The same, from the card's row rather than its place, which the list gives it only after
                        // making it: the chart is laid out in its card by then, and has a height.
                        readonly property bool whole: {
                            if (chart.height <= 0)
                                return false;
                            const row = Math.floor(cell.index / Math.max(1, Math.floor(grid.width / grid.cellWidth)));
                            const top = row * grid.cellHeight - grid.contentY + chart.mapToItem(cell, 0, 0).y;
                            return top >= -Theme.unit && top + chart.height + Theme.spaceLarge <= grid.height;
                        }
                        property bool seen: false

                        objectName: "ProgressGraph"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        // The card's chart is worked out once it first stands whole in view: the cards that the list
                        // shows cut off as it opens would otherwise work out charts that do not show.
                        areaChart: seen || whole ? cell.modelData.chart : view.screen.blankChart
                        opacity: inView ? 1 : 0
                        clip: true
                        onWholeChanged: if (whole) seen = true
                    }
                }
            }
        }
    }
}
