pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Vormack

// The user's own exercises, a card each: a tap on the name, the icon or a goal changes it, and the menu deletes or
// copies it. New Exercise opens the wizard.
ScreenFrame {
    id: view

    required property CustomExerciseEditor screen

    objectName: "CustomExerciseEditor"
    title: "My Exercises"
    onBack: view.screen.PopFromStack()
    actions: [
        IconButton {
            objectName: "SwitchToDietsButton"
            visible: view.screen.editionSwitches
            text: "Back to food logging"
            glyph: "utensils"
            glyphColor: Theme.exercise
            onClicked: view.screen.SwitchToDiets()
        },
        IconButton {
            objectName: "SwitchToIldrunButton"
            visible: view.screen.editionSwitches
            text: "Go to fasting"
            glyph: "timer"
            glyphColor: Theme.exercise
            onClicked: view.screen.SwitchToIldrun()
        }
    ]
    footer: [
        Button {
            objectName: "NewExerciseButton"
            Layout.fillWidth: true
            text: "New Exercise"
            glyph: "plus"
            onClicked: view.screen.OpenWizard()
        }
    ]

    SwipeMenuView {
        objectName: "CardContainers"
        anchors.fill: parent
        anchors.topMargin: Theme.spaceSmall
        text: "My exercises"
        menu: view.screen.carousel
        model: view.screen.cards

        delegate: SwipeMenuCard {
            id: card

            required property CustomExerciseCard modelData

            objectName: "ExerciseCard" + index
            height: Math.min(parent ? parent.height : 0, implicitHeight)
            spacing: Theme.space

            EmptyState {
                Layout.fillWidth: true
                visible: !(card.modelData?.hasExercise ?? false)
                title: "No exercises of your own yet"
                text: "Tap New Exercise to make one: pick an icon, a kind and a name, and set its goals. It then shows in the exercise picker beside the library."
            }
            RowLayout {
                Layout.fillWidth: true
                visible: (card.modelData?.hasExercise ?? false)
                spacing: Theme.space

                Pressable {
                    objectName: "CustomIcon"
                    implicitWidth: Theme.pictureLarge
                    implicitHeight: Theme.pictureLarge
                    radius: Theme.radius
                    color: Theme.exerciseSoft
                    text: "Change the icon of " + (card.modelData?.cardTitle ?? "")
                    onClicked: card.modelData?.ChangeDisplayIcon()

                    Picture {
                        anchors.centerIn: parent
                        source: (card.modelData?.icon ?? "")
                        size: Theme.picture + Theme.spaceLarge
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.unit

                    Pressable {
                        objectName: "CustomName"
                        Layout.fillWidth: true
                        implicitHeight: Math.max(Theme.touch, nameLabel.implicitHeight)
                        text: "Rename " + (card.modelData?.cardTitle ?? "")
                        onClicked: card.modelData?.ChangeDisplayName()

                        RowLayout {
                            anchors.fill: parent
                            spacing: Theme.unit

                            Label {
                                id: nameLabel
                                Layout.fillWidth: true
                                text: (card.modelData?.cardTitle ?? "") || "Untitled"
                                muted: (card.modelData?.cardTitle ?? "") === ""
                                size: Theme.textLarge
                                weight: Font.Bold
                                wrap: true
                                maximumLineCount: 2
                            }
                            Glyph {
                                name: "pencil"
                                size: Theme.glyphSmall
                            }
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.unit

                        Glyph {
                            name: (card.modelData?.typeGlyph ?? "")
                            size: Theme.glyphSmall
                            color: Theme.exercise
                        }
                        Label {
                            objectName: "TitleDescription"
                            Layout.fillWidth: true
                            text: (card.modelData?.titleDescription ?? "")
                            size: Theme.textSmall
                            weight: Font.Medium
                            color: Theme.exercise
                        }
                    }
                }
                IconButton {
                    objectName: "EditButton"
                    Layout.alignment: Qt.AlignTop
                    text: "Edit " + (card.modelData?.cardTitle ?? "")
                    glyph: "ellipsis-vertical"
                    onClicked: card.modelData?.ExerciseEditTapped()
                }
            }
            Label {
                objectName: "TypeDescription"
                Layout.fillWidth: true
                visible: (card.modelData?.hasExercise ?? false)
                text: (card.modelData?.typeDescription ?? "")
                muted: true
                wrap: true
            }
            SectionTitle {
                Layout.fillWidth: true
                visible: (card.modelData?.hasExercise ?? false)
                text: (card.modelData?.goalTitle ?? "")
            }
            ColumnLayout {
                objectName: "GoalButtons"
                Layout.fillWidth: true
                visible: (card.modelData?.hasExercise ?? false)
                spacing: 0

                Repeater {
                    model: (card.modelData?.goals ?? [])

                    ListRow {
                        required property var modelData
                        required property int index

                        objectName: "Goal" + modelData.id
                        divider: index > 0
                        horizontalPadding: 0
                        text: modelData.name
                        value: modelData.value
                        chevron: true
                        onClicked: card.modelData?.ChangeExerciseValue(modelData.id)
                    }
                }
            }
        }
    }
}
