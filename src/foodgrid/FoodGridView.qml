import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Kindora.Common
import Kindora.Ui
import Kindora.FoodGrid

// The day's totals stand over the tiles, or beside them on a screen that lies on its side.
ScreenFrame {
    id: view

    required property FoodGrid screen
    readonly property bool sideways: width > height && width > Theme.contentWidth
    readonly property bool categoriesAside: sideways && height > 180 * Theme.unit
    readonly property real inset: width > Theme.contentWidth ? Theme.spaceSmall : 0

    // The search ends when the keyboard leaves both the tiles and the suggestions under the field.
    function leaveSearch() {
        if (tiles.activeFocus || suggestions.activeFocus || !Window.active)
            return;
        tiles.searchField.focus = false;
        screen.browser.EndSearchEdit();
    }

    titleBarVisible: false

    ColumnLayout {
        id: summary
        x: Theme.margin + view.inset
        y: view.inset
        width: view.sideways ? Math.min(80 * Theme.unit, parent.width * 0.4) : parent.width - 2 * x
        spacing: 0

        DayBar {
            Layout.fillWidth: true
            screen: view.screen
        }
        TotalsCard {
            Layout.fillWidth: true
            visible: view.screen.statsShown
            screen: view.screen
            stacked: view.sideways && view.height > 120 * Theme.unit
            paired: !view.sideways && (view.height < 160 * Theme.unit || view.width > Theme.contentWidth)
        }
        GridNotice {
            objectName: "FastInProgressParent"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceSmall
            visible: view.screen.fast.endText !== ""
            glyph: "timer"
            text: "Fasting until " + view.screen.fast.endText
            actionText: "End Fast"
            onClicked: view.screen.fast.EndFast()
        }
        Loader {
            Layout.fillWidth: true
            Layout.topMargin: Theme.margin
            active: view.categoriesAside
            visible: active

            // Loaded, so not bound: see kindora_lint_qml in cmake/Kindora.cmake.
            // qmllint disable unqualified
            sourceComponent: FilterButtons {
                browser: view.screen.browser
            }
            // qmllint enable unqualified
        }
        GridActions {
            Layout.topMargin: Theme.spaceSmall
            // The chips' edge, not the touch area's.
            Layout.leftMargin: (Theme.chipHeight - Theme.touch) / 2
            visible: view.categoriesAside
            screen: view.screen
        }
    }
    // The generation that hides its search field under another screen.
    Binding {
        target: tiles.searchField
        property: "visible"
        value: view.screen.searchFieldShown
    }
    FoodBrowserView {
        id: tiles

        readonly property real pull: Math.max(0, -grid.verticalOvershoot)

        x: view.sideways ? summary.x + summary.width + view.inset : view.inset
        y: view.sideways ? Theme.margin : summary.y + summary.height + Theme.space
        width: parent.width - x - view.inset
        height: parent.height - y
        browser: view.screen.browser
        categoriesShown: !view.categoriesAside
        belowField: suggestions
        categoryActions: GridActions {
            visible: !view.categoriesAside
            screen: view.screen
        }
        onPullChanged: view.screen.refresh.SetPull(pull / Theme.rowHeight)
        onActiveFocusChanged: view.leaveSearch()

        notices: [
            GridNotice {
                objectName: "RefreshTutorialObj"
                width: parent.width
                bottomInset: Theme.spaceSmall
                visible: view.screen.refresh.tutorialShown
                glyph: "refresh-cw"
                text: "Pull the foods down and hold to get what you logged on another device."
                actionText: "Got it"
                onClicked: view.screen.refresh.CloseTutorial()
            },
            GridNotice {
                objectName: "HiddenFoodsInfo"
                width: parent.width
                bottomInset: Theme.spaceSmall
                visible: view.screen.browser.hiddenShown
                glyph: "info"
                text: "About hidden foods"
                onClicked: view.screen.HiddenFoodsInfoTapped()
            }
        ]
        emptyActions: Button {
            objectName: "ShowHiddenFoodButton"
            Layout.alignment: Qt.AlignHCenter
            visible: view.screen.browser.offersHiddenFoods
            kind: Button.Secondary
            compact: true
            text: "Look in hidden foods"
            onClicked: view.screen.browser.ActivateViewHiddenFoods()
        }

        // Stands at the end of the empty search field, where the field's clear button comes once there is text.
        IconButton {
            objectName: "ScanBarcodeButton"
            x: tiles.searchField.x + tiles.searchField.width - width
            y: tiles.searchField.y
            width: Theme.touch
            height: tiles.searchField.height
            visible: tiles.searchField.length === 0 && tiles.searchField.visible
            text: "Scan Barcode"
            glyph: "scan-barcode"
            glyphColor: Theme.accent
            onClicked: view.screen.ScanBarcode(true)
        }
        Loader {
            x: (tiles.width - width) / 2
            y: tiles.grid.y + (tiles.pull - height) / 2
            active: view.screen.refresh.progress > 0 && tiles.pull > Theme.margin

            // qmllint disable unqualified
            sourceComponent: RefreshIndicator {
                gesture: view.screen.refresh
            }
            // qmllint enable unqualified
        }
    }
    SearchSuggestions {
        id: suggestions
        x: tiles.x + tiles.searchField.x
        y: tiles.y + tiles.searchField.y + tiles.searchField.height + Theme.unit
        width: tiles.searchField.width
        z: 1
        search: view.screen.search
        field: tiles.searchField
        onActiveFocusChanged: {
            view.screen.search.SetEditing(tiles.searchField.activeFocus || activeFocus);
            view.leaveSearch();
        }
    }
    Connections {
        target: tiles.searchField

        function onAccepted() {
            view.screen.search.OnSearchSubmit(tiles.searchField.text);
        }
        function onActiveFocusChanged() {
            view.screen.search.SetEditing(tiles.searchField.activeFocus || suggestions.activeFocus);
        }
    }
    Connections {
        target: view.screen

        function onFoodEaten(picture, text, start, end) {
            const stage = view.Window.contentItem;
            feedback.createObject(view, {
                parent: stage,
                picture: picture,
                text: text,
                start: start.x || start.y ? start : Qt.point(stage.width / 2, stage.height / 2),
                end: end
            });
        }
    }
    Component {
        id: feedback

        FoodEatenFeedback {}
    }
}
