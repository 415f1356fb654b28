pragma ComponentBehavior: Bound
import QtQuick
import Kindora.Ui
import Kindora.Common

// The search field, category bar, tiles and letter bar of a FoodBrowser. It keeps its own side margins.
FocusScope {
    id: view

    required property FoodBrowser browser
    // Goes below the text that says that nothing was found.
    property alias emptyActions: empty.data
    // Stands between the category bar and the tiles.
    property alias notices: noticeColumn.data
    // Off, the owner shows FilterButtons elsewhere.
    property alias categoriesShown: categoryBar.visible
    // Stand at the end of the category bar.
    property alias categoryActions: actionRow.data
    // Where the Down key goes from the search field, while it is shown; the tiles otherwise.
    property Item belowField
    readonly property alias grid: grid
    readonly property alias searchField: field
    readonly property bool roomy: width > Theme.contentWidth

    Keys.onEscapePressed: event => {
        event.accepted = field.length > 0;
        browser.ClearSearchField();
    }

    SearchField {
        id: field
        x: Theme.margin
        width: view.width - 2 * x
        text: view.browser.searchText
        onEdited: text => view.browser.UpdateSearch(text)
        onActiveFocusChanged: if (activeFocus) selectAll()
        Keys.onDownPressed: (view.belowField && view.belowField.visible ? view.belowField : grid).forceActiveFocus(Qt.TabFocusReason)
    }
    Flickable {
        id: categoryBar
        objectName: "CategoryScroll"
        y: field.height + Theme.spaceSmall
        // Ends clear of the action chips, so that a chip cut by the bar's edge is not taken for one under them.
        width: actionRow.width > 0 ? actionRow.x - Theme.unit : view.width
        height: visible ? Theme.touch : 0
        contentWidth: chips.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        FilterButtons {
            id: chips
            leftPadding: Theme.margin
            rightPadding: Theme.margin
            browser: view.browser
            onWanted: chip => categoryBar.contentX = Math.min(chip.x - Theme.margin, Math.max(categoryBar.contentX, chip.x + chip.width + Theme.margin - categoryBar.width))
        }
    }
    // Its controls leave their own touch margin inside the screen's margin.
    Row {
        id: actionRow
        x: view.width - width - Theme.margin + (Theme.touch - Theme.chipHeight) / 2
        y: categoryBar.y
    }
    // A mouse has only an upright wheel.
    MouseArea {
        anchors.fill: categoryBar
        acceptedButtons: Qt.NoButton
        onWheel: wheel => categoryBar.contentX = Math.max(0, Math.min(categoryBar.contentX - wheel.angleDelta.y - wheel.angleDelta.x, chips.width - width))
    }
    Column {
        id: noticeColumn
        x: Theme.margin
        y: categoryBar.y + categoryBar.height + Theme.spaceSmall
        width: view.width - 2 * x
    }
    GridView {
        id: grid

        readonly property int columns: Math.max(3, Math.floor(width / ((view.roomy ? 27 : 19.5) * Theme.unit)))

        function tapCurrent() {
            (currentItem as FoodGridButton)?.clicked();
        }

        objectName: "FoodGridGroup"
        x: Theme.margin
        y: noticeColumn.y + noticeColumn.height
        width: letterBar.x - x + Theme.spaceSmall
        height: view.height - y
        cellWidth: Math.max(1, Math.floor(width / columns))
        cellHeight: (view.roomy ? 29 : 24) * Theme.unit
        model: view.browser.tiles
        currentIndex: -1
        clip: true
        reuseItems: true
        cacheBuffer: 0
        pixelAligned: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        activeFocusOnTab: true
        highlightMoveDuration: 0
        Accessible.role: Accessible.List
        Accessible.name: "Foods"
        onActiveFocusChanged: currentIndex = activeFocus ? Math.max(0, indexAt(1, contentY + cellHeight / 2)) : -1
        onContentYChanged: if (moving) view.browser.FollowScroll(Math.round((contentY - originY) / cellHeight) * columns)
        Keys.onReturnPressed: tapCurrent()
        Keys.onEnterPressed: tapCurrent()
        Keys.onSpacePressed: tapCurrent()

        delegate: FoodGridButton {
            width: grid.cellWidth - Theme.spaceSmall
            height: grid.cellHeight - Theme.spaceSmall
            pictureSize: view.roomy ? 15 * Theme.unit : Theme.touch
            captionMetrics: metrics
            current: GridView.isCurrentItem
            // A tile whose row is gone waits to be reused, and would still be read out.
            visible: index >= 0
            onClicked: view.browser.Tap(index, pictureCentre())
        }
    }
    FontMetrics {
        id: metrics
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textSmall
        font.weight: Font.Medium
    }
    AlphabetBarControllerView {
        id: letterBar
        objectName: "AlphabetBar"
        x: view.width - width - Theme.stroke
        y: grid.y
        height: grid.height - Theme.spaceSmall
        visible: !empty.visible
        controller: view.browser.letters
    }
    EmptyState {
        id: empty
        objectName: "NoFoodSearchText"
        x: (view.width - width) / 2
        y: grid.y + (grid.count > 0 ? grid.cellHeight : 0) + Theme.space
        width: Math.min(view.width - 2 * Theme.spaceLarge, Theme.dialogWidth)
        visible: view.browser.tiles.foodCount === 0
        // Without room for it, the picture is left out.
        picture: view.height - y < 60 * Theme.unit ? "" : view.browser.emptyPicture
        title: view.browser.emptyTitle
        text: view.browser.emptyText
    }
    Connections {
        target: view.browser

        function onScrollToTopRequested() {
            grid.cancelFlick();
            grid.positionViewAtBeginning();
        }
        function onCentreRequested(row) {
            grid.cancelFlick();
            grid.positionViewAtIndex(row, GridView.Center);
        }
    }
}
