import QtQuick
import Kindora.Ui

// A square colour picture: one of the app's own by `name`, or any other by `source`.
Item {
    id: picture

    property string name
    property url source: name ? "image://picture/" + name : ""
    property int size: Theme.picture

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.fill: parent
        source: picture.source
        sourceSize.width: picture.size
        sourceSize.height: picture.size
        fillMode: Image.PreserveAspectFit
    }
}
