pragma ComponentBehavior: Bound
import QtQuick
import Qt.labs.folderlistmodel
import Kindora.Ui
import Kindora.App

// The desktop's gallery: its files, from the folder `location` on. Qt's own dialog does not fit a phone-shaped window.
PictureSource {
    id: source

    title: "Choose a Picture"

    ListRow {
        id: up
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Theme.margin, Theme.contentWidth)
        color: Theme.card
        glyph: "folder-up"
        text: "Up one folder"
        subtitle: decodeURIComponent(String(files.folder).replace("file://", ""))
        enabled: String(files.parentFolder) !== ""
        onClicked: files.folder = files.parentFolder
    }
    ScrollList {
        id: list
        x: up.x
        y: up.height + Theme.spaceSmall
        width: up.width
        height: parent.height - y
        model: FolderListModel {
            id: files
            folder: source.location
            nameFilters: ["*.jpg", "*.jpeg", "*.png"]
            caseSensitive: false
            sortCaseSensitive: false
            showDirsFirst: true
            showOnlyReadable: true
        }
        delegate: ListRow {
            required property string fileName
            required property url fileUrl
            required property bool fileIsDir

            width: list.width
            text: fileName
            glyph: fileIsDir ? "folder" : "image"
            chevron: fileIsDir
            onClicked: fileIsDir ? files.folder = fileUrl : source.finish(fileUrl)
        }
    }
    EmptyState {
        anchors.centerIn: parent
        width: up.width
        visible: files.count === 0 && files.status === FolderListModel.Ready
        picture: "framed-picture"
        title: "No pictures here"
        text: "Go up one folder to look elsewhere."
    }
}
