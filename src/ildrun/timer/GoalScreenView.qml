pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Charts
import Kindora.Ildrun

// The summary of the latest fast: its length on three bars that grow, the last five fasts and the records. On a
// tablet the chart and records stand beside the bars.
ScreenFrame {
    id: view

    required property GoalScreen screen
    // Two columns as soon as each can be as wide as a small phone.
    readonly property bool wide: width >= 2 * Theme.dialogWidth

    title: "Fast Summary"
    maximumWidth: wide ? 2 * Theme.contentWidth + Theme.space : Theme.contentWidth
    onBack: screen.PopFromStack()
    actions: [
        FastButton {
            objectName: "SwitchToVormacksButton"
            visible: !view.screen.ownEdition
            kind: Button.Plain
            text: "Vormack"
            glyph: "dumbbell"
            textColor: Theme.exercise
            Accessible.name: "Switch to Vormack"
            onClicked: view.screen.SwitchToVormacks()
        },
        FastButton {
            objectName: "SwitchToDietsButton"
            visible: !view.screen.ownEdition
            kind: Button.Plain
            text: Look.edition
            glyph: "utensils"
            textColor: Theme.fasting
            Accessible.name: "Back to " + Look.edition
            onClicked: view.screen.SwitchToDiets()
        }
    ]

    Binding {
        target: view.screen
        property: "runningColor"
        value: Theme.fasting
    }
    Binding {
        target: view.screen
        property: "pastColor"
        value: Qt.alpha(Theme.fasting, 0.5)
    }

    // A number over a column that fills from the bottom, with its caption below.
    component ElapsedBar: ColumnLayout {
        id: bar

        required property int index

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: Theme.spaceSmall

        Label {
            objectName: ["HoursElapsedText", "MinuesElapsedText", "SecondsElapsedText"][bar.index]
            Layout.alignment: Qt.AlignHCenter
            text: view.screen.barTexts[bar.index]
            size: Theme.textHero
            weight: Font.Bold
        }
        Rectangle {
            objectName: "ElapsedBar_0" + (bar.index + 1)
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: Theme.touch
            implicitHeight: 3 * Theme.touch
            radius: Theme.radiusSmall
            color: Theme.fastingSoft

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.height * Math.max(0, Math.min(view.screen.barFills[bar.index], 1))
                visible: height > 0
                radius: Math.min(parent.radius, height / 2)
                color: Theme.fasting
            }
        }
        Label {
            // Filling, so that the column shares the card's width.
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: view.screen.captions[bar.index]
            size: Theme.textSmall
            muted: true
        }
    }

    // One record figure with its caption.
    component Record: ColumnLayout {
        required property string caption
        required property string value

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: Theme.unit

        Label {
            text: parent.caption
            size: Theme.textSmall
            muted: true
        }
        Label {
            objectName: parent.caption === "Total" ? "TotalText" : "AverageText"
            text: parent.value
            size: Theme.textTitle
            weight: Font.Bold
        }
    }

    ScrollColumn {
        anchors.fill: parent
        maximumWidth: view.maximumWidth

        GridLayout {
            Layout.fillWidth: true
            columns: view.wide ? 2 : 1
            columnSpacing: Theme.space
            rowSpacing: Theme.space

            Pressable {
                objectName: "ElapsedBars"
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.contentWidth
                Layout.alignment: Qt.AlignTop
                Layout.rowSpan: view.wide ? 2 : 1
                text: view.screen.growing ? "Show the whole length now" : "Length of your fast"
                color: Theme.card
                radius: Theme.radius
                padding: Theme.margin
                onClicked: view.screen.EndElapsedGrow()

                contentItem: ColumnLayout {
                    spacing: Theme.space

                    Label {
                        text: view.screen.blankDisplayText !== "" ? "Your fast" : "Your last fast lasted"
                        size: Theme.textLarge
                        weight: Font.DemiBold
                    }
                    Label {
                        objectName: "BlankDisplayText"
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: view.screen.blankDisplayText
                        muted: true
                        wrap: true
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.space

                        Repeater {
                            model: 3

                            ElapsedBar {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                            }
                        }
                    }
                }
            }
            Card {
                objectName: "RecentFastsCard"
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.contentWidth
                Layout.alignment: Qt.AlignTop
                visible: view.screen.blankDisplayText === ""

                Label {
                    text: "Your last five fasts"
                    size: Theme.textLarge
                    weight: Font.DemiBold
                }
                BarChartView {
                    objectName: "RecentFastsBarChart"
                    Layout.fillWidth: true
                    visible: !view.screen.chartEmpty
                    // Low enough that the three cards fit a phone's screen.
                    implicitHeight: 4 * Theme.touch
                    barChart: view.screen.chart
                }
                EmptyState {
                    objectName: "RecentFastsEmpty"
                    Layout.fillWidth: true
                    visible: view.screen.chartEmpty
                    picture: "hourglass-done"
                    title: "No finished fasts yet"
                    text: "Each fast that you finish adds its bar here, beside the four before it."
                }
            }
            Card {
                objectName: "RecordsParent"
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.contentWidth
                Layout.alignment: Qt.AlignTop

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.space

                    Record {
                        caption: "Total"
                        value: view.screen.records.totalText
                    }
                    Record {
                        caption: "Average"
                        value: view.screen.records.averageText
                    }
                }
            }
        }
    }

    footer: [
        FastButton {
            objectName: "NewFastButton"
            Layout.fillWidth: true
            Layout.maximumWidth: Theme.contentWidth
            Layout.alignment: Qt.AlignHCenter
            text: "Start a New Fast"
            color: Theme.fasting
            textColor: Theme.textOnFasting
            onClicked: view.screen.ActivateNewSelect()
        }
    ]
}
