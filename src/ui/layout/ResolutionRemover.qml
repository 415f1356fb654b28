import QtQuick.Layouts
import Kindora.Ui

// Children that are left out on a screen that is too wide for its height.
ColumnLayout {
    property real maximumRatio: 0.66

    visible: FormFactor.aspectRatio <= maximumRatio
}
