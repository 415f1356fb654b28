pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// Every shared control, for developers.
Item {
    id: gallery

    required property UIState screen
    property bool favourite: false
    property int category: 0
    property bool reminders: true

    ScreenFrame {
        anchors.fill: parent
        title: "Controls"
        onBack: gallery.screen.PopFromStack()

        actions: IconButton {
            objectName: "Favourite"
            text: "Favorite"
            glyph: "star"
            filled: gallery.favourite
            glyphColor: filled ? Theme.favourite : Theme.muted
            onClicked: gallery.favourite = !gallery.favourite
        }
        footer: Button {
            Layout.fillWidth: true
            text: "Open Dialog"
            onClicked: dialog.visible = true
        }

        ScrollColumn {
            anchors.fill: parent

            Card {
                RowLayout {
                    spacing: Theme.spaceLarge

                    Column {
                        Label {
                            text: Math.round(1586 * share.value)
                            size: Theme.textHero
                            weight: Font.Bold
                            color: Theme.edition
                        }
                        Label {
                            text: "of 1586 calories"
                            size: Theme.textSmall
                            muted: true
                        }
                    }
                    ColumnLayout {
                        spacing: Theme.unit

                        Repeater {
                            model: [["Carbs", Theme.carbs, 0.9], ["Fat", Theme.fat, 1.6], ["Protein", Theme.protein, 0.6], ["Fiber", Theme.fiber, 0.3]]

                            NutrientBar {
                                required property var modelData
                                text: modelData[0]
                                fill: modelData[1]
                                value: modelData[2] * share.value
                                figure: Math.round(100 * value) + "g"
                                over: value > 1
                            }
                        }
                    }
                }
                Divider {}
                Slider {
                    id: share
                    objectName: "Share"
                    value: 0.72
                    Accessible.name: "Share of the goal"
                }
            }
            TextField {
                id: search
                objectName: "Search"
                glyph: "search"
                placeholderText: "Search"
            }
            Flow {
                Layout.fillWidth: true
                spacing: Theme.spaceSmall

                Repeater {
                    model: ["My Foods", "Favorites", "Carbs"]

                    Chip {
                        required property int index
                        required property string modelData
                        text: modelData
                        selected: gallery.category === index
                        onClicked: gallery.category = index
                    }
                }
            }
            SegmentedControl {
                options: ["Breakfast", "Lunch", "Dinner", "Snack"]
                currentIndex: 1
                onActivated: index => currentIndex = index
            }
            SectionTitle {
                text: "Rows"
            }
            Card {
                padding: 0
                spacing: 0

                ListRow {
                    picture: "image://picture/banana"
                    text: "Banana"
                    subtitle: "1 medium"
                    value: "105"
                    chevron: true
                    onClicked: dialog.visible = true
                }
                ListRow {
                    divider: true
                    glyph: "bell"
                    text: "Reminders"
                    onClicked: gallery.reminders = !gallery.reminders

                    Switch {
                        text: "Reminders"
                        on: gallery.reminders
                        onClicked: gallery.reminders = !gallery.reminders
                    }
                }
                ListRow {
                    divider: true
                    glyph: "trash-2"
                    text: "Clear the search"
                    destructive: true
                    onClicked: search.clear()
                }
            }
            SectionTitle {
                text: "Fields and text"
            }
            RowLayout {
                spacing: Theme.space

                NumberField {
                    objectName: "Weight"
                    placeholderText: "Weight"
                    suffix: "lbs"
                }
                TextField {
                    placeholderText: "Email"
                    text: "not an address"
                    invalid: !text.includes("@")
                }
            }
            TextArea {
                objectName: "Note"
                placeholderText: "Add a note"
            }
            RichLabel {
                Layout.fillWidth: true
                markup: "You searched for <b>" + RichText.Escape(search.text || "nothing") + "</b>, in <color=#35B98A>colour</color>."
            }
            SectionTitle {
                text: "Buttons"
            }
            GridLayout {
                columns: 2
                columnSpacing: Theme.space
                rowSpacing: Theme.space

                Repeater {
                    model: [["Secondary", Button.Secondary, "plus"], ["Destructive", Button.Destructive, "trash-2"], ["Plain", Button.Plain, ""], ["Disabled", Button.Primary, ""]]

                    Button {
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: Theme.touch
                        text: modelData[0]
                        kind: modelData[1]
                        glyph: modelData[2]
                        enabled: text !== "Disabled"
                        onClicked: dialog.visible = true
                    }
                }
            }
            Card {
                EmptyState {
                    picture: "default-food"
                    title: "Nothing logged yet"
                    text: "Tap a food on the grid to add it to your day."
                }
            }
        }
    }
    Dialog {
        id: dialog
        anchors.fill: parent
        visible: false
        title: "Dialog"
        onDismissed: visible = false

        RowLayout {
            spacing: Theme.space

            Spinner {}
            Label {
                Layout.fillWidth: true
                text: "A message on a card, beside the spinner that shows a wait."
                wrap: true
            }
        }

        footer: Button {
            Layout.fillWidth: true
            text: "OK"
            onClicked: dialog.visible = false
        }
    }
}
