import QtQuick
import Kindora.Ui

// What stands over a settings screen's groups, made from its file while it is shown.
Item {
    id: frame

    property SettingsScreen screen
    property url source
    property bool shown

    function load() {
        if (shown)
            loader.setSource(source, {
                "screen": screen
            });
        else
            loader.source = "";
    }

    height: shown ? loader.height + Theme.spaceSmall : 0
    visible: shown
    onShownChanged: load()
    Component.onCompleted: load()

    Loader {
        id: loader
        x: Math.round((frame.width - width) / 2)
        width: Math.min(frame.width - 2 * Theme.margin, Theme.contentWidth)
    }
}
