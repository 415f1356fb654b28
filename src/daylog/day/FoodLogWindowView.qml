import QtQuick
import Kindora.Ui
import Kindora.DayLog

Rectangle {
    id: view

    required property FoodLogWindow screen
    readonly property int columnWidth: Math.min(safe.width - 2 * Theme.margin, Theme.contentWidth)

    function scrollToTop() {
        list.forceLayout();
        list.positionViewAtBeginning();
    }

    color: Theme.background

    RebuildAreaToSafeArea {
        id: safe
    }
    DayStepper {
        id: stepper
        anchors.horizontalCenter: safe.horizontalCenter
        y: safe.y
        width: view.columnWidth + Theme.spaceLarge
        screen: view.screen
    }
    ScrollList {
        id: list
        objectName: "FoodLogScroll"
        x: safe.x
        y: stepper.y + stepper.height
        width: safe.width
        height: safe.y + safe.height - y
        model: view.screen.list
        currentIndex: -1
        // Rows are cheap to reuse, and those made ahead would only delay the first frame.
        cacheBuffer: 0

        // A header or footer is not bound: see kindora_lint_qml in cmake/Kindora.cmake.
        // qmllint disable unqualified
        header: Item {
            width: list.width
            height: summary.height + Theme.space
            // A header grows upwards, out of sight.
            onHeightChanged: {
                if (list.contentY < y + height + Theme.hairline)
                    Qt.callLater(view.scrollToTop); // qmllint disable type
            }

            DaySummary {
                id: summary
                anchors.horizontalCenter: parent.horizontalCenter
                width: view.columnWidth
                screen: view.screen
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
            height: extras.height + Theme.margin

            DayExtras {
                id: extras
                anchors.horizontalCenter: parent.horizontalCenter
                width: view.columnWidth
                screen: view.screen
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
