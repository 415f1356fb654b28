import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Pictures

Dialog {
    id: view

    required property DisplayImagePopup screen

    title: screen.mainText
    maximumWidth: Theme.contentWidth
    onDismissed: screen.PopFromStack()

    PictureView {
        id: core
        objectName: "CoreImage"
        Layout.fillWidth: true
        // The picture's own shape, within what the window leaves.
        Layout.preferredHeight: Math.min(width / aspectRatio, view.height * 0.6)
        image: view.screen.coreImage
        Accessible.role: Accessible.Graphic
        Accessible.name: view.screen.mainText || "Picture"
    }
    Label {
        objectName: "SubText"
        Layout.fillWidth: true
        visible: text !== ""
        text: view.screen.subText
        muted: true
        wrap: true
        horizontalAlignment: Text.AlignHCenter
    }

    footer: Button {
        objectName: "CloseButton"
        Layout.fillWidth: true
        text: "Close"
        onClicked: view.screen.PopFromStack()
    }
}
