import QtQuick
import QtQuick.Layouts
import Kindora.Ui

Dialog {
    id: view

    required property DateTimePicker screen
    readonly property bool datePage: screen.datePageShown

    component Field: ColumnLayout {
        property alias name: stepper.name
        property alias control: stepper.control

        Layout.preferredWidth: Theme.touch
        spacing: Theme.spaceSmall

        Caption {
            text: stepper.name
        }
        InlineNumericUpDownView {
            id: stepper
            objectName: name
            control: null
            vertical: true
        }
    }
    component Caption: Label {
        Layout.fillWidth: true
        size: Theme.textSmall
        muted: true
        horizontalAlignment: Text.AlignHCenter
    }
    // The third column of a page: a value that a tap changes.
    component Choice: ColumnLayout {
        id: choice

        property string name
        property alias text: button.text

        signal clicked

        Layout.preferredWidth: Theme.touch
        spacing: Theme.spaceSmall

        Caption {
            text: choice.name
        }
        Pressable {
            id: button
            objectName: choice.objectName + "Button"
            Layout.fillWidth: true
            Layout.topMargin: Theme.touch + Theme.unit
            Layout.bottomMargin: Layout.topMargin
            implicitHeight: Theme.touch + Theme.spaceSmall
            color: Theme.accentSoft
            Accessible.name: choice.name + " " + text
            onClicked: choice.clicked()

            contentItem: Label {
                text: button.text
                size: Theme.textTitle
                weight: Font.Bold
                color: Theme.accent
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    title: screen.title || (datePage ? "Select Date" : "Select Time")
    onDismissed: screen.DateCancelled()

    RowLayout {
        objectName: "DatePanel"
        visible: view.datePage
        spacing: Theme.space

        Field {
            name: view.screen.dayFirst ? "Day" : "Month"
            control: view.screen.dayFirst ? view.screen.day : view.screen.month
        }
        Field {
            name: view.screen.dayFirst ? "Month" : "Day"
            control: view.screen.dayFirst ? view.screen.month : view.screen.day
        }
        Choice {
            objectName: "Year"
            name: "Year"
            text: view.screen.year
            onClicked: view.screen.PickYear()
        }
    }
    RowLayout {
        objectName: "TimePanel"
        visible: !view.datePage
        spacing: Theme.space

        Field {
            name: "Hour"
            control: view.screen.hour
        }
        Field {
            name: "Minute"
            control: view.screen.minute
        }
        Choice {
            objectName: "AmPm"
            visible: text !== ""
            name: "AM or PM"
            text: view.screen.amPm
            onClicked: view.screen.ToggleAmPm()
        }
    }

    footer: Button {
        objectName: "DoneButton"
        Layout.fillWidth: true
        focus: true
        text: view.datePage ? view.screen.dateOkayText : "Done"
        onClicked: view.datePage ? view.screen.DatePicked() : view.screen.CreateDate()
    }
}
