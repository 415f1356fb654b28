import QtQuick
import QtQuick.Layouts
import Kindora.Driver
import Kindora.Ui

// A scrolling page of widgets over the line that says what they last reported.
ScreenFrame {
    id: frame

    default property alias widgets: column.content
    required property WidgetGallery gallery

    onBack: gallery.PopFromStack()

    content: ScrollColumn {
        id: column
        objectName: "Page"
        anchors.fill: parent
    }
    footer: Label {
        objectName: "Report"
        Layout.fillWidth: true
        text: frame.gallery.report
        weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
    }
}
