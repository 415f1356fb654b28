import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kindora.Ui

// Several lines of typed text; it scrolls when they outgrow it.
FieldFrame {
    id: frame

    property alias text: area.text
    property alias placeholderText: area.placeholderText
    readonly property alias editor: area

    Layout.fillWidth: true
    implicitWidth: 2 * Theme.touch
    implicitHeight: 3 * Theme.touch
    focused: area.activeFocus

    Flickable {
        anchors.fill: parent
        anchors.margins: Theme.stroke
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        T.TextArea.flickable: T.TextArea {
            id: area
            padding: Theme.space
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textLarge
            color: Theme.text
            selectionColor: Theme.accent
            selectedTextColor: Theme.textOnAccent
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            Accessible.name: placeholderText
            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
        }
    }
    Label {
        width: parent.width
        padding: Theme.space + Theme.stroke
        visible: !area.length && !area.preeditText
        text: area.placeholderText
        size: Theme.textLarge
        muted: true
    }
}
