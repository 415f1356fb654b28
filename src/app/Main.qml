import QtQuick
import Kindora.Ui

Window {
    title: Look.edition
    color: Theme.background
    minimumWidth: 80 * Theme.unit
    minimumHeight: 120 * Theme.unit

    ScreenStackView {
        anchors.fill: parent
        manager: CurrentManager.manager
        Keys.onEscapePressed: event => {
            if (manager && !event.isAutoRepeat)
                manager.BackPressed();
        }
    }
}
