pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Diet

// A row of this edition's typical foods, as an illustration.
Row {
    id: row

    property int size: Theme.pictureSmall + Theme.unit

    Layout.alignment: Qt.AlignHCenter
    spacing: Theme.spaceSmall

    Repeater {
        model: DietIdea.foods

        Picture {
            required property var modelData

            name: modelData[1]
            size: row.size
        }
    }
}
