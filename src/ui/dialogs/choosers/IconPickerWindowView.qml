pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kindora.Ui

ScreenFrame {
    id: view

    required property IconPickerWindow screen

    title: "Choose an Icon"
    maximumWidth: Theme.wideContentWidth
    onBack: screen.PopFromStack()

    GridView {
        id: grid
        objectName: "Grid"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Theme.space, view.maximumWidth + Theme.spaceSmall)
        height: parent.height
        cellWidth: Math.floor(width / Math.max(1, Math.floor(width / (Theme.picture + Theme.spaceLarge + Theme.spaceSmall))))
        cellHeight: cellWidth
        model: view.screen.iconCount
        clip: true
        reuseItems: true
        focus: true
        activeFocusOnTab: true
        currentIndex: -1
        keyNavigationEnabled: true
        T.ScrollBar.vertical: ScrollIndicator {}
        // The first arrow key brings the keyboard into the grid.
        Keys.onPressed: event => {
            if (currentIndex < 0 && event.key >= Qt.Key_Left && event.key <= Qt.Key_Down) {
                currentIndex = Math.max(0, indexAt(1, contentY + cellHeight / 2));
                event.accepted = true;
            }
        }

        delegate: Pressable {
            id: tile

            required property int index

            objectName: "Icon" + index
            width: grid.cellWidth
            height: grid.cellHeight
            topInset: Theme.unit
            bottomInset: Theme.unit
            leftInset: Theme.unit
            rightInset: Theme.unit
            radius: Theme.radius
            color: activeFocus ? Theme.accentSoft : Theme.card
            borderColor: activeFocus ? Theme.accent : Theme.clear
            focusPolicy: Qt.NoFocus
            text: view.screen.IconName(index).replace(/[-_]/g, " ")
            onClicked: view.screen.Tapped(index)

            Picture {
                anchors.centerIn: parent
                source: view.screen.IconUrl(tile.index)
            }
        }
    }
    EmptyState {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spaceLarge, Theme.dialogWidth)
        visible: grid.count === 0
        title: "No icons here"
        text: "Make your own from a photo."
    }

    footer: Button {
        objectName: "TakePictureButton"
        Layout.fillWidth: true
        Layout.maximumWidth: Theme.contentWidth
        Layout.alignment: Qt.AlignHCenter
        kind: Button.Secondary
        glyph: "camera"
        text: "Use a Photo"
        onClicked: view.screen.TakePicture()
    }
}
