import QtQuick

// Says when a screen's first frame has been drawn. What that frame need not show at once, such as a chart or what
// lies below the first screenful, is made on the next frame, so that the screen opens with what it shows first.
Item {
    id: watch

    // From the frame after the first one that showed the screen.
    readonly property bool passed: framed
    property bool drawn: false
    property bool framed: false

    visible: false

    Connections {
        target: watch.Window.window
        enabled: !watch.framed

        function onFrameSwapped() {
            watch.drawn = true;
            watch.Window.window.update();
        }
        function onAfterAnimating() {
            watch.framed = watch.drawn;
        }
    }
}
