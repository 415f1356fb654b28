import QtQuick
import Kindora.Ui

// A screen over the whole window that ends with a picture file's URL in `result`, or with nothing.
FocusScope {
    id: source

    default property alias content: frame.content
    property alias title: frame.title
    property alias footer: frame.footer
    required property url location
    property url result

    function finish(url) {
        result = url;
        enabled = false;
    }

    anchors.fill: parent
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: finish("")

    data: [
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        },
        ScreenFrame {
            id: frame
            anchors.fill: parent
            onBack: source.finish("")
        }
    ]
}
