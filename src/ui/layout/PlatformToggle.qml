import QtQuick.Layouts

// Children that are shown unless they are switched off for the platform that the app follows.
ColumnLayout {
    property bool forAndroid: true

    visible: forAndroid
}
