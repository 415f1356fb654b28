pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Common
import Kindora.Ui
import Kindora.Catalogue

ScreenFrame {
    id: view

    required property RestaurantViewerWindow screen
    readonly property int columnWidth: Math.min(width - 2 * Theme.margin, Theme.contentWidth)

    title: screen.title
    onBack: screen.TappedBack()

    SearchField {
        id: field
        x: (parent.width - width) / 2
        width: view.columnWidth
        text: view.screen.searchText
        onEdited: text => view.screen.SearchInputUpdate(text)
    }
    ScrollList {
        id: list
        objectName: "RestaurantScroller"
        y: field.height + Theme.space
        width: parent.width
        height: parent.height - y
        model: view.screen.buttons
        spacing: Theme.spaceSmall
        cacheBuffer: 0
        // The rows' objects go with each rebuild, so a pooled row would be left bound to a gone one.
        reuseItems: false
        visible: !view.screen.loading

        delegate: RestaurantButton {
            x: Math.round((list.width - width) / 2)
            width: view.columnWidth
        }
        onCountChanged: if (count > 0 && view.screen.searchText === "") positionViewAtBeginning()
    }
    Column {
        objectName: "LoadingGrid"
        anchors.horizontalCenter: parent.horizontalCenter
        y: list.y + Theme.spaceLarge
        width: view.columnWidth
        visible: view.screen.loading
        spacing: Theme.space

        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Label {
            objectName: "LoadingText"
            width: parent.width
            text: view.screen.loadingText
            muted: true
            wrap: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
    EmptyState {
        objectName: "LoadProblem"
        x: field.x
        y: list.y
        width: field.width
        visible: view.screen.problem !== ""
        picture: "cloud"
        title: "Nothing came back"
        text: view.screen.problem

        Button {
            Layout.alignment: Qt.AlignHCenter
            kind: Button.Secondary
            glyph: "refresh-cw"
            text: "Try Again"
            onClicked: view.screen.TryAgain()
        }
    }
    EmptyState {
        objectName: "NoItemsText"
        x: field.x
        y: list.y + list.contentHeight
        width: field.width
        visible: view.screen.noItems
        picture: "magnifying-glass-tilted-left"
        title: view.screen.noItemsTitle
        text: view.screen.noItemsText
    }
}
