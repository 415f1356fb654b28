import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// A row that a swipe to the left, or the Left key on a control in it, slides off its `actions`.
Item {
    id: view

    default property alias content: front.data
    property alias actions: actionRow.data
    property SwipeDetector detector: SwipeDetector {}
    property alias color: front.color
    property alias radius: front.radius

    Layout.fillWidth: true
    implicitHeight: Theme.rowHeight
    clip: true
    Keys.onLeftPressed: {
        if (detector.enabled)
            detector.GoLeft();
    }
    Keys.onRightPressed: {
        if (detector.enabled)
            detector.GoRight();
    }

    Binding {
        target: view.detector
        property: "amountToMove"
        value: actionRow.implicitWidth
        restoreMode: Binding.RestoreNone
    }
    Rectangle {
        id: front
        z: 1
        x: view.detector ? view.detector.offset : 0
        width: view.width
        height: view.height
        radius: Theme.radius
        color: Theme.card

        Behavior on x {
            NumberAnimation {
                duration: Theme.slow
                easing.type: Easing.OutCubic
            }
        }
    }
    Row {
        id: actionRow
        x: front.x > 0 ? 0 : view.width - width
        anchors.verticalCenter: parent.verticalCenter
        visible: front.x !== 0
        padding: Theme.unit
        spacing: Theme.unit
    }
    DragHandler {
        target: null
        enabled: view.detector !== null && view.detector.enabled
        yAxis.enabled: false
        onActiveChanged: {
            if (active)
                view.detector.BeginSwipe();
        }
        onActiveTranslationChanged: {
            if (active)
                view.detector.Swipe(centroid.scenePosition.x - centroid.scenePressPosition.x);
        }
    }
}
