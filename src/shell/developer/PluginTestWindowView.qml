import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Shell

// The device services and the dialogs, one row each, over what the last of them gave back.
ScreenFrame {
    id: view

    required property PluginTestWindow screen

    component RowCard: Card {
        padding: 0
        spacing: 0
    }
    component PictureSlot: Rectangle {
        property alias source: picture.source
        property string emptyText

        Layout.fillWidth: true
        Layout.preferredHeight: 40 * Theme.unit
        radius: Theme.radius
        color: Theme.card

        Image {
            id: picture
            anchors.fill: parent
            anchors.margins: Theme.spaceSmall
            fillMode: Image.PreserveAspectFit
            visible: String(source) !== ""
        }
        Label {
            anchors.centerIn: parent
            visible: !picture.visible
            text: parent.emptyText
            muted: true
        }
    }

    title: "Device Tests"
    onBack: screen.PopFromStack()

    ScrollColumn {
        anchors.fill: parent

        SectionTitle {
            text: "Device"
        }
        RowCard {
            ListRow {
                objectName: "RatingTestButton"
                text: "Ask for a rating"
                glyph: "star"
                onClicked: view.screen.RatingTest()
            }
            ListRow {
                objectName: "NotificationTestButton"
                text: "Send a notification"
                subtitle: "In a minute"
                glyph: "bell"
                divider: true
                onClicked: view.screen.NotificationTest()
            }
            ListRow {
                objectName: "TakePicTestButton"
                text: "Take a photo"
                glyph: "camera"
                divider: true
                onClicked: view.screen.TakePicTest()
            }
            ListRow {
                objectName: "LoadPicTestButton"
                text: "Pick a picture"
                glyph: "image"
                divider: true
                onClicked: view.screen.LoadPicTest()
            }
            ListRow {
                objectName: "SavePicTestButton"
                text: "Save the photo to the gallery"
                glyph: "download"
                divider: true
                enabled: String(view.screen.takePicImage) !== ""
                onClicked: view.screen.SavePicTest()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceSmall

            PictureSlot {
                objectName: "TakePicImage"
                source: view.screen.takePicImage
                emptyText: "No photo yet"
            }
            PictureSlot {
                objectName: "LoadPicImage"
                source: view.screen.loadPicImage
                emptyText: "No picture yet"
            }
        }
        SectionTitle {
            text: "Dialogs"
        }
        RowCard {
            ListRow {
                objectName: "ShowPopupButton"
                text: "Three choices"
                glyph: "message-square"
                onClicked: view.screen.ShowPopup()
            }
            ListRow {
                objectName: "ShowListPopupButton"
                text: "A list"
                glyph: "list"
                divider: true
                onClicked: view.screen.ShowListPopup()
            }
            ListRow {
                objectName: "ShowStringPopupButton"
                text: "A text"
                glyph: "type"
                divider: true
                onClicked: view.screen.ShowStringPopup()
            }
            ListRow {
                objectName: "ShowNumberPopupButton"
                text: "A number"
                glyph: "hash"
                divider: true
                onClicked: view.screen.ShowNumberPopup()
            }
        }
        Label {
            objectName: "PopupResult"
            Layout.fillWidth: true
            text: view.screen.popupResult !== "" ? view.screen.popupResult : "Open a dialog to see its answer here."
            muted: view.screen.popupResult === ""
            wrap: true
        }
    }
}
