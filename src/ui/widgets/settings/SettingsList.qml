import QtQuick
import Kindora.Ui

// A list of a settings screen's rows in their groups, under what stands over them.
ScrollList {
    id: settingsList

    property SettingsScreen screen
    property url leading
    property bool leadingShown: false

    function scrollToTop() {
        forceLayout();
        positionViewAtBeginning();
    }

    bottomMargin: Theme.margin
    // Only the rows in sight are made for the first frame. The others follow and stay, so that Tab meets all in order.
    cacheBuffer: 2 * count * Theme.rowHeight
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
