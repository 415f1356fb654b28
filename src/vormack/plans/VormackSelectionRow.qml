import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Vormack

// One plan of a plan list: a tap starts it, the pencil opens it in the editor and the bin deletes it.
Pressable {
    id: row

    required property VormackSelectionButton modelData
    required property int index

    objectName: "VormackRow" + index
    text: (modelData?.displayName ?? "") || "Untitled"
    Layout.fillWidth: true
    implicitHeight: Math.max(Theme.rowHeight + Theme.spaceSmall, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: Theme.margin
    rightPadding: Theme.unit
    verticalPadding: Theme.spaceSmall
    radius: Theme.radius
    Accessible.description: (modelData?.displayDate ?? "")
    onClicked: modelData?.TapVormack()

    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: Theme.space

        Rectangle {
            objectName: "PlayIcon"
            implicitWidth: Theme.touch
            implicitHeight: Theme.touch
            radius: width / 2
            color: Theme.exerciseSoft
            opacity: (row.modelData?.playAlpha ?? 1)

            Glyph {
                anchors.centerIn: parent
                name: "play"
                filled: true
                color: Theme.exercise
            }
        }
        Column {
            Layout.fillWidth: true
            spacing: Theme.stroke

            Label {
                objectName: "DisplayNameText"
                width: parent.width
                text: row.text
                weight: Font.Medium
                muted: (row.modelData?.displayName ?? "") === ""
                wrap: true
                maximumLineCount: 2
            }
            Label {
                objectName: "DisplayDateText"
                width: parent.width
                text: (row.modelData?.displayDate ?? "")
                size: Theme.textSmall
                muted: true
                elide: Text.ElideRight
            }
        }
        IconButton {
            objectName: "EditButton" + row.index
            text: "Edit " + row.text
            glyph: "pencil"
            onClicked: row.modelData?.EditVormack()
        }
        IconButton {
            objectName: "DeleteButton" + row.index
            text: "Delete " + row.text
            glyph: "trash-2"
            glyphColor: Theme.danger
            onClicked: row.modelData?.Delete()
        }
    }
}
