import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Goals

// The daily goal, its split and the calculator that recommends one. Where there is room the split stands on the left
// and the rest beside it.
ScreenFrame {
    id: view

    required property GoalWindow screen
    readonly property bool wide: width >= 2 * Theme.contentWidth + Theme.space + 2 * Theme.margin

    title: "Nutrition"
    maximumWidth: wide ? 2 * Theme.contentWidth + Theme.space : Theme.contentWidth
    onBack: screen.PopFromStack()

    ScrollColumn {
        anchors.fill: parent
        maximumWidth: view.maximumWidth

        GridLayout {
            Layout.fillWidth: true
            columns: view.wide ? 2 : 1
            columnSpacing: Theme.space
            rowSpacing: Theme.space

            Card {
                Layout.row: 0
                Layout.column: view.wide ? 1 : 0
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.contentWidth
                Layout.alignment: Qt.AlignTop
                visible: view.screen.profileShown
                padding: 0

                ListRow {
                    objectName: "ProfileName"
                    text: view.screen.profileName
                    subtitle: "Profile"
                    glyph: "user-round"
                    chevron: true
                    onClicked: view.screen.ChangeProfile()
                }
            }
            GoalSplitCard {
                Layout.row: view.wide ? 0 : 1
                Layout.column: 0
                Layout.rowSpan: view.wide ? 2 : 1
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.contentWidth
                Layout.alignment: Qt.AlignTop
                calculator: view.screen
            }
            ColumnLayout {
                Layout.row: !view.wide ? 2 : view.screen.profileShown ? 1 : 0
                Layout.column: view.wide ? 1 : 0
                Layout.fillWidth: true
                Layout.fillHeight: view.wide
                Layout.preferredWidth: Theme.contentWidth
                Layout.alignment: Qt.AlignTop
                spacing: Theme.space

                Card {
                    padding: 0
                    spacing: 0

                    ListRow {
                        objectName: "CalculatorButton"
                        text: "Calorie Calculator"
                        subtitle: "From your height, age, weight and exercise"
                        glyph: "calculator"
                        chevron: true
                        onClicked: view.screen.StartCalculator()
                    }
                    ListRow {
                        objectName: "RecommendButton"
                        text: "Recommended Goal"
                        subtitle: "What your settings suggest"
                        glyph: "sparkles"
                        chevron: true
                        divider: true
                        onClicked: view.screen.ChangeCalorieGoal()
                    }
                    ListRow {
                        objectName: "ResetSlidersButton"
                        text: "Default Split"
                        subtitle: "The plan's own carbs, fat and protein"
                        glyph: "rotate-ccw"
                        divider: true
                        onClicked: view.screen.ResetSliders()
                    }
                }
                Item {
                    Layout.fillHeight: true
                }
            }
        }
    }
    footer: Button {
        objectName: "SaveButton"
        Layout.fillWidth: true
        text: "Save"
        onClicked: view.screen.Save()
    }
}
