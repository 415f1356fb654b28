import QtQuick

// Says when a screen's first frame has been drawn. What that frame need not show at once, such as a chart or what
// lies below the first screenful, is made on the next frame, so that the screen opens with what it shows first.
Item {
    id: watch

    // From the end of the first frame that showed the screen. It turns as that frame is handed over, not while the next
    // one is being prepared: a window lays its items out first and then draws them, so content made later in a frame
    // would be drawn where its layout has not yet placed it.
    readonly property bool passed: framed
    property bool framed: false

    visible: false

    Connections {
        target: watch.Window.window
        enabled: !watch.framed

        function onFrameSwapped() {
            watch.framed = true;
            watch.Window.window.update();
        }
    }
}
