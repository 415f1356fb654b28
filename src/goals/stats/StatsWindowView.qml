import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Charts
import Kindora.Goals

// The progress report: the range, what was eaten and its shares, the goal score, the weights, the chart and the days.
// A wide window puts the cards in two columns.
ScreenFrame {
    id: view

    required property StatsWindow screen
    // The charts, the costliest parts to make, come on the frame after the first, so that the figures show at once;
    // so do the cards below the first two where that screenful shows them. Out of sight, as in a phone's column, they
    // come a frame later still, so that what shows is not kept waiting for them. They are loaded, so this file is not
    // bound: see kindora_lint_qml in cmake/Kindora.cmake.
    readonly property bool framed: firstFrame.passed
    property bool lowerMade: false
    readonly property bool wide: width >= 2 * Theme.contentWidth * 0.75

    // A figure with its caption, as in the summary and weight cards.
    component Figure: ColumnLayout {
        property alias value: number.text
        property alias caption: label.text
        property alias color: number.color

        spacing: 0

        Label {
            id: number
            Layout.fillWidth: true
            size: Theme.textLarge
            weight: Font.Bold
        }
        Label {
            id: label
            Layout.fillWidth: true
            size: Theme.textSmall
            muted: true
        }
    }
    // A weight that opens its entry when tapped.
    component WeightTile: Pressable {
        id: tile

        property string caption
        property string value

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: tileFigure.implicitHeight + 2 * Theme.space
        radius: Theme.radiusSmall
        color: Theme.background
        text: caption + " " + value
        padding: Theme.space

        contentItem: ColumnLayout { // qmllint disable deferred-property-id
            id: tileFigure

            spacing: Theme.unit

            Label {
                Layout.fillWidth: true
                text: tile.caption
                size: Theme.textSmall
                muted: true
            }
            Label {
                Layout.fillWidth: true
                text: tile.value
                size: Theme.textLarge
                weight: Font.Bold
                // A long weight in a narrow tile shrinks rather than losing its unit.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.textSmall
            }
        }
    }
    // A share of the pie with its colour.
    component Share: RowLayout {
        id: share

        property alias name: shareName.text
        property alias percent: sharePercent.text
        property color color

        spacing: Theme.unit

        Rectangle {
            width: Theme.space
            height: width
            radius: width / 2
            color: share.color
        }
        Label {
            id: shareName
            size: Theme.textSmall
            weight: Font.Medium
        }
        Label {
            id: sharePercent
            size: Theme.textSmall
            muted: true
        }
    }

    title: "Progress"
    backVisible: false
    actions: [
        IconButton {
            objectName: "SwitchToIldrunButton"
            text: "Switch to fasting"
            glyph: "timer"
            onClicked: view.screen.SwitchToIldrun()
        },
        IconButton {
            objectName: "SwitchToVormacksButton"
            text: "Switch to exercise"
            glyph: "dumbbell"
            onClicked: view.screen.SwitchToVormacks()
        },
        IconButton {
            objectName: "SettingsButton"
            text: "Settings"
            glyph: "settings"
            onClicked: view.screen.PushSettingsWindow()
        }
    ]

    FirstFrame {
        id: firstFrame
    }
    onFramedChanged: {
        if (framed && cards.y + cards.height < scroll.contentY + scroll.height)
            lowerMade = true;
    }
    Connections {
        target: view.Window.window
        enabled: view.framed && !view.lowerMade

        // Once that frame has been handed over, not while it is.
        function onFrameSwapped() {
            Qt.callLater(() => view.lowerMade = true); // qmllint disable type
        }
    }
    Binding {
        target: view.screen
        property: "carbsColor"
        value: Theme.carbs
    }
    Binding {
        target: view.screen
        property: "fatColor"
        value: Theme.fat
    }
    Binding {
        target: view.screen
        property: "proteinColor"
        value: Theme.protein
    }
    Binding {
        target: view.screen
        property: "aspect"
        value: view.width / Math.max(view.height, 1)
    }

    ScrollColumn {
        id: scroll
        anchors.fill: parent
        maximumWidth: view.wide ? Theme.wideContentWidth : Theme.contentWidth

        SegmentedControl {
            objectName: "RangeList"
            Layout.fillWidth: true
            Layout.maximumWidth: Theme.contentWidth
            Layout.alignment: Qt.AlignHCenter
            options: ["Today", "7 Days", "30 Days", "90 Days"]
            currentIndex: view.screen.statView
            // The screen numbers its ranges from the longest down, with today last.
            onActivated: index => view.screen.ToggleView(3 - index)
        }
        // The notes for a report that is not all there are made only while they show.
        Loader {
            Layout.alignment: Qt.AlignHCenter
            visible: active
            active: view.screen.olderDaysText !== ""

            // qmllint disable unqualified
            sourceComponent: RowLayout {
                objectName: "OlderDays"
                spacing: Theme.spaceSmall

                Spinner {}
                Label {
                    text: view.screen.olderDaysText
                    muted: true
                }
            }
        }
        Loader {
            Layout.fillWidth: true
            Layout.maximumWidth: Theme.contentWidth
            Layout.alignment: Qt.AlignHCenter
            visible: active
            active: view.screen.empty

            // qmllint disable unqualified
            sourceComponent: Card {
                objectName: "Day1MessageHolder"

                EmptyState {
                    Layout.fillWidth: true
                    picture: "spiral-calendar"
                    title: "Your progress starts here"
                    text: view.screen.day1DateText
                }
            }
        }
        GridLayout {
            id: cards
            Layout.fillWidth: true
            visible: !view.screen.empty
            columns: view.wide ? 2 : 1
            columnSpacing: Theme.space
            rowSpacing: Theme.space

            Card {
                objectName: "SummaryCard"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop

                Label {
                    objectName: "CurrentDateText"
                    Layout.fillWidth: true
                    text: view.screen.currentDateText
                    muted: true
                    size: Theme.textSmall
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.margin

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        Label {
                            objectName: "CaloriesEatenText"
                            text: view.screen.caloriesEatenText
                            size: Theme.textHero
                            weight: Font.Bold
                            color: Theme.fat
                        }
                        Label {
                            objectName: "CaloriesLabel"
                            text: view.screen.caloriesLabel
                            muted: true
                        }
                    }
                    GridLayout {
                        columns: 2
                        columnSpacing: Theme.space
                        rowSpacing: Theme.unit

                        Label {
                            text: view.screen.carbsLabel
                            muted: true
                            size: Theme.textSmall
                        }
                        Label {
                            objectName: "CarbsEatenText"
                            Layout.alignment: Qt.AlignRight
                            text: view.screen.carbsEatenText
                            weight: Font.DemiBold
                            color: Theme.carbs
                        }
                        Label {
                            text: view.screen.fatLabel
                            muted: true
                            size: Theme.textSmall
                        }
                        Label {
                            objectName: "FatEatenText"
                            Layout.alignment: Qt.AlignRight
                            text: view.screen.fatEatenText
                            weight: Font.DemiBold
                            color: Theme.fat
                        }
                        Label {
                            text: view.screen.proteinLabel
                            muted: true
                            size: Theme.textSmall
                        }
                        Label {
                            objectName: "ProteinEatenText"
                            Layout.alignment: Qt.AlignRight
                            text: view.screen.proteinEatenText
                            weight: Font.DemiBold
                            color: Theme.protein
                        }
                    }
                }
                Divider {
                    Layout.fillWidth: true
                }
                Loader {
                    objectName: "TressinPieChart"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.pictureHero + Theme.pictureLarge
                    active: view.framed

                    // qmllint disable unqualified
                    sourceComponent: PieChartView {
                        pieChart: view.screen.pieChart
                    }
                }
                // Clear of the card's edges at 360 pixels.
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: parent.width
                    spacing: Theme.space

                    Share {
                        objectName: "CarbsPercentageText"
                        name: "Carbs"
                        percent: view.screen.carbsPercentageText
                        color: Theme.carbs
                    }
                    Share {
                        objectName: "FatPercentageText"
                        name: "Fat"
                        percent: view.screen.fatPercentageText
                        color: Theme.fat
                    }
                    Share {
                        objectName: "ProteinPercentageText"
                        name: "Protein"
                        percent: view.screen.proteinPercentageText
                        color: Theme.protein
                    }
                }
                Label {
                    objectName: "PieNote"
                    Layout.fillWidth: true
                    visible: view.screen.pieNote !== ""
                    text: view.screen.pieNote
                    muted: true
                    wrap: true
                    size: Theme.textSmall
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Card {
                objectName: "GoalsInfoHolder"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.margin

                    // The score, with what it scores.
                    ColumnLayout {
                        spacing: 0

                        Label {
                            objectName: "MacroGoalsComplianceText"
                            text: view.screen.macroGoalsComplianceText
                            size: Theme.textTitle
                            weight: Font.Bold
                            color: Theme.accent
                        }
                        Label {
                            text: "Goal score"
                            size: Theme.textSmall
                            muted: true
                        }
                    }
                    Label {
                        objectName: "GoalsMessage"
                        Layout.fillWidth: true
                        text: view.screen.goalsMessage
                        wrap: true
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceSmall

                    WeightTile {
                        objectName: "StartingWeightText"
                        caption: "Start"
                        value: view.screen.startingWeightText
                        onClicked: view.screen.StartingWeightClicked()
                    }
                    WeightTile {
                        objectName: "CurrentWeightText"
                        caption: "Current"
                        value: view.screen.currentWeightText
                        onClicked: view.screen.CurrentWeightClicked()
                    }
                    WeightTile {
                        objectName: "GoalWeightText"
                        caption: "Goal"
                        value: view.screen.goalWeightText
                        onClicked: view.screen.GoalWeightClicked()
                    }
                }
                Figure {
                    objectName: "WeightChangeValue"
                    Layout.fillWidth: true
                    value: view.screen.weightChangeValue
                    caption: view.screen.weightChangeLabel
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceSmall

                    Button {
                        objectName: "GoalDateButton"
                        Layout.fillWidth: true
                        kind: Button.Secondary
                        text: "Goal Date"
                        glyph: "calendar-check"
                        visible: view.screen.statView !== StatsWindow.ShowToday
                        onClicked: view.screen.ShowEstimatedTimePopup()
                    }
                    Button {
                        objectName: "NutritionGoalsButton"
                        Layout.fillWidth: true
                        kind: Button.Secondary
                        text: "Goals"
                        glyph: "target"
                        visible: view.screen.goalsViewerAvailable
                        onClicked: view.screen.PushNutritionGoalViewer()
                    }
                }
                Button {
                    objectName: "BeforeAfterButton"
                    Layout.fillWidth: true
                    kind: Button.Secondary
                    text: "Before/After"
                    glyph: "images"
                    visible: view.screen.beforeAfterAvailable
                    onClicked: view.screen.PushBeforeAfter()
                }
            }
            Loader {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                visible: active
                active: view.lowerMade

                // qmllint disable unqualified
                sourceComponent: Card {
                    objectName: "ChartCard"

                    SegmentedControl {
                        objectName: "GraphButtonsHolder"
                        Layout.fillWidth: true
                        visible: view.screen.graphButtonsShown
                        options: ["Weight", "Blood Sugar"]
                        currentIndex: view.screen.weightChartChosen ? 0 : 1
                        onActivated: index => index === 0 ? view.screen.SetUpWeightChart() : view.screen.SetUpBloodSugarChart()
                    }
                    Loader {
                        objectName: "MainAreaChart"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 2 * Theme.pictureHero
                        Layout.bottomMargin: Theme.spaceLarge
                        visible: view.screen.areaChartShown

                        sourceComponent: AreaChartView {
                            areaChart: view.screen.areaChart
                            clip: true
                        }
                    }
                    Label {
                        objectName: "AreaNote"
                        Layout.fillWidth: true
                        visible: view.screen.areaNote !== ""
                        text: view.screen.areaNote
                        wrap: true
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Label {
                        objectName: "MainChartDisclaimer"
                        Layout.fillWidth: true
                        text: view.screen.mainChartDisclaimer
                        muted: true
                        wrap: true
                        size: Theme.textSmall
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
            Loader {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                visible: active
                active: view.lowerMade

                // qmllint disable unqualified
                sourceComponent: Card {
                    objectName: "DaysCard"

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.margin

                        Figure {
                            objectName: "TotalDaysPassedText"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            value: view.screen.totalDaysPassedText
                            caption: "Days Passed"
                        }
                        Figure {
                            objectName: "MissedDaysText"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            value: view.screen.missedDaysText
                            caption: "Missed Days"
                        }
                        IconButton {
                            objectName: "HelpButton"
                            text: "Missing log dates"
                            glyph: "circle-question-mark"
                            onClicked: view.screen.HelpButtonPressed()
                        }
                    }
                    Label {
                        objectName: "DisclaimerText"
                        Layout.fillWidth: true
                        text: view.screen.disclaimerText
                        muted: true
                        wrap: true
                        size: Theme.textSmall
                    }
                }
            }
        }
    }
}
