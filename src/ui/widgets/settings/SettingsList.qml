import QtQuick
import Kindora.Ui

// A list of a settings screen's rows in their groups, under what stands over them.
ScrollList {
    id: settingsList

    property SettingsScreen screen
    property url leading
    property bool leadingShown: false
    // Whether the rows out of sight have been made.
    property bool restMade: false

    function scrollToTop() {
        forceLayout();
        positionViewAtBeginning();
    }

    bottomMargin: Theme.margin
    // Only the rows in sight are made for the first frame. The others follow once it has been drawn, and stay, so that
    // Tab meets all in order: the rows of a list's cache buffer are made at once, with those in sight.
    cacheBuffer: restMade ? 2 * count * Theme.rowHeight : 0

    Connections {
        target: settingsList.Window.window
        enabled: !settingsList.restMade

        function onFrameSwapped() {
            Qt.callLater(() => settingsList.restMade = true); // qmllint disable type
        }
    }
    // A header is not bound: see kindora_lint_qml in cmake/Kindora.cmake.
    // qmllint disable unqualified
    header: SettingsLeading {
        width: settingsList.width
        screen: settingsList.screen
        source: settingsList.leading
        shown: settingsList.leadingShown
        // A header grows upwards, out of sight.
        onHeightChanged: {
            if (settingsList.contentY < y + height + Theme.hairline)
                Qt.callLater(settingsList.scrollToTop); // qmllint disable type
        }
    }
    // qmllint enable unqualified
    delegate: SettingEntry {}
}
