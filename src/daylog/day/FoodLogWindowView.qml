import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.DayLog

// The day under its stepper: the summary, the meals' entries and what follows them in one column. A screen wide
// enough for two columns of the content's measure puts the summary and the extras in a column beside the entries.
Rectangle {
    id: view

    required property FoodLogWindow screen
    readonly property bool wide: safe.width >= 2 * Theme.contentWidth + Theme.space + 2 * Theme.margin
    readonly property int columnWidth: Math.min((wide ? (safe.width - Theme.space) / 2 : safe.width) - 2 * Theme.margin, Theme.contentWidth)
    readonly property int contentWidth: wide ? 2 * columnWidth + Theme.space : columnWidth
    // Where the first column begins.
    readonly property real leftEdge: safe.x + Math.round((safe.width - contentWidth) / 2)

    function scrollToTop() {
        list.forceLayout();
        list.positionViewAtBeginning();
        side.contentY = 0;
    }

    color: Theme.background

    RebuildAreaToSafeArea {
        id: safe
    }
    DayStepper {
        id: stepper
        anchors.horizontalCenter: safe.horizontalCenter
        y: safe.y
        width: view.contentWidth + Theme.spaceLarge
        screen: view.screen
    }
    // Loaded, so not bound: see kindora_lint_qml in cmake/Kindora.cmake.
    // qmllint disable unqualified
    Component {
        id: summaryCard

        DaySummary {
            screen: view.screen
        }
    }
    Component {
        id: extrasPanel

        DayExtras {
            screen: view.screen
        }
    }
    // qmllint enable unqualified
    ScrollColumn {
        id: side
        objectName: "DaySideScroll"
        x: view.leftEdge - sidePadding
        y: list.y
        width: view.columnWidth + 2 * sidePadding
        height: list.height
        visible: view.wide
        maximumWidth: view.columnWidth

        Loader {
            Layout.fillWidth: true
            active: view.wide
            sourceComponent: summaryCard
        }
        Loader {
            Layout.fillWidth: true
            active: view.wide
            sourceComponent: extrasPanel
        }
    }
    ScrollList {
        id: list
        objectName: "FoodLogScroll"
        x: view.wide ? view.leftEdge + view.columnWidth + Theme.space - Theme.margin : safe.x
        y: stepper.y + stepper.height
        width: view.wide ? view.columnWidth + 2 * Theme.margin : safe.width
        height: safe.y + safe.height - y
        model: view.screen.list
        currentIndex: -1
        // Rows are cheap to reuse, and those made ahead would only delay the first frame.
        cacheBuffer: 0

        // A header or footer is not bound: see kindora_lint_qml in cmake/Kindora.cmake.
        // qmllint disable unqualified
        header: Item {
            width: list.width
            height: summary.item ? summary.height + Theme.space : 0
            // A header grows upwards, out of sight.
            onHeightChanged: {
                if (list.contentY < y + height + Theme.hairline)
                    Qt.callLater(view.scrollToTop); // qmllint disable type
            }

            Loader {
                id: summary
                anchors.horizontalCenter: parent.horizontalCenter
                width: view.columnWidth
                active: !view.wide
                sourceComponent: summaryCard
            }
        }
        delegate: DayLogLine {
            width: list.width
            cardWidth: view.columnWidth
            onTapped: view.screen.TapRow(index)
            onOptionsTapped: button => view.screen.ShowOptions(index, button)
        }
        footer: Item {
            width: list.width
            height: (extras.item ? extras.height : 0) + Theme.margin

            Loader {
                id: extras
                anchors.horizontalCenter: parent.horizontalCenter
                width: view.columnWidth
                active: !view.wide
                sourceComponent: extrasPanel
            }
        }
        // qmllint enable unqualified
    }
    DropdownMenu {
        menu: view.screen.menu
    }
    Connections {
        target: view.screen

        function onDayChanged() {
            view.scrollToTop();
        }
    }
}
