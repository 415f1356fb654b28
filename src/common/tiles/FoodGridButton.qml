import QtQuick
import QtQuick.Templates as T
import Kindora.Ui
import Kindora.Common

// One food of a FoodTileModel. Dozens are rebound at each keystroke, so it holds few items and no layout.
T.AbstractButton {
    id: tile

    required property int index
    required property string foodId
    required property string name
    required property string longestWord
    required property url picture
    required property int warnings
    // Of the caption at its full size.
    required property FontMetrics captionMetrics
    property int pictureSize: Theme.picture
    // The keyboard is on this tile.
    property bool current: false

    function pictureCentre() {
        return icon.mapToItem(null, icon.width / 2, icon.height / 2);
    }

    objectName: foodId
    text: name
    hoverEnabled: true
    // A press leaves the focus in the search field, whose search would end with it.
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.description: warnings ? "More than is left of today's goal" : ""

    Rectangle {
        width: tile.width
        height: tile.height
        radius: Theme.radius
        color: Theme.fill(Theme.card, tile.hovered, tile.down)
        border.color: Theme.accent
        border.width: tile.current ? Theme.stroke : 0
    }
    Image {
        id: icon
        x: Math.round((tile.width - width) / 2)
        y: Math.round((tile.height - caption.height - height) / 2) + Theme.stroke
        width: tile.pictureSize
        height: tile.pictureSize
        source: tile.picture
        sourceSize.width: tile.pictureSize
        sourceSize.height: tile.pictureSize
        fillMode: Image.PreserveAspectFit
    }
    Text {
        id: caption
        x: tile.pictureSize > Theme.picture ? Theme.barThickness : Theme.unit
        y: tile.height - height - Theme.stroke
        width: tile.width - 2 * x
        height: 8 * Theme.unit
        text: tile.name
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontFamily
        // A long word is set smaller rather than broken; Text.Fit would lay the name out several times.
        font.pixelSize: Math.max(Theme.textSmallest, Math.floor(Theme.textSmall * Math.min(1, width / (tile.captionMetrics.advanceWidth(tile.longestWord) + 1))))
        font.weight: Font.Medium
        lineHeight: Theme.captionLeading
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Loader {
        x: tile.width - Theme.glyphSmall - Theme.unit
        y: Theme.unit + Theme.stroke
        active: tile.warnings !== 0

        // The dots under the sign are the nutrients, in the colours of their bars.
        // Loaded, so not bound: see kindora_lint_qml in cmake/Kindora.cmake.
        // qmllint disable unqualified
        sourceComponent: Column {
            component Dot: Rectangle {
                x: Theme.unit
                width: Theme.barThickness
                height: width
                radius: width / 2
            }

            spacing: Theme.stroke

            Glyph {
                name: "triangle-alert"
                size: Theme.glyphTiny
                color: Theme.danger
            }
            Dot {
                objectName: "CarbWarning"
                visible: tile.warnings & FoodTileModel.CarbWarning
                color: Theme.carbs
            }
            Dot {
                objectName: "FatWarning"
                visible: tile.warnings & FoodTileModel.FatWarning
                color: Theme.fat
            }
            Dot {
                objectName: "ProteinWarning"
                visible: tile.warnings & FoodTileModel.ProteinWarning
                color: Theme.protein
            }
        }
        // qmllint enable unqualified
    }
}
