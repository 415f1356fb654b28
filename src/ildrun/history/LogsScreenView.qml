import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Charts
import Kindora.Ildrun

ScreenFrame {
    id: view

    required property LogsScreen screen

    // A figure of the shown fast that a tap changes.
    component Figure: Pressable {
        id: figure

        property string caption
        property string value
        property string glyph

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: Math.max(Theme.touch, figureColumn.implicitHeight + 2 * Theme.space)
        color: Theme.card
        radius: Theme.radius
        Accessible.name: caption + ": " + value

        contentItem: Item { // qmllint disable deferred-property-id
            ColumnLayout {
                id: figureColumn
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: Theme.space
                anchors.rightMargin: Theme.space
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.unit

                RowLayout {
                    spacing: Theme.unit
                    Glyph {
                        name: figure.glyph
                        size: Theme.textBody
                        color: Theme.fasting
                    }
                    Label {
                        Layout.fillWidth: true
                        text: figure.caption
                        size: Theme.textSmall
                        muted: true
                        elide: Text.ElideRight
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: figure.value
                    size: Theme.textLarge
                    weight: Font.Bold
                    elide: Text.ElideRight
                }
            }
        }
    }

    // One of the start and end rows: its date and clock time, tapped to change them.
    component TimeRow: Pressable {
        id: row

        property string caption
        property string date
        property string time

        Layout.fillWidth: true
        implicitHeight: Theme.rowHeight
        Accessible.name: caption + " " + date + " " + time

        contentItem: RowLayout {
            spacing: Theme.space
            Label {
                Layout.fillWidth: true
                text: row.caption
                muted: true
            }
            Label {
                text: row.date
                weight: Font.Medium
            }
            Label {
                text: row.time
                weight: Font.Bold
                color: Theme.fasting
            }
            Glyph {
                name: "pencil"
                size: Theme.textBody
            }
        }
    }

    title: "History"
    backVisible: false

    FirstFrame {
        id: firstFrame
    }

    // The average in a quiet colour, the shown fast in the edition's.
    Binding {
        target: view.screen
        property: "graphColors"
        value: [Theme.faint, Theme.fasting]
    }

    actions: [
        IconButton {
            objectName: "SwitchToVormacksButton"
            visible: !view.screen.ownEdition
            text: "Switch to exercise"
            glyph: "dumbbell"
            onClicked: view.screen.SwitchToVormacks()
        },
        IconButton {
            objectName: "SwitchToDietsButton"
            visible: !view.screen.ownEdition
            text: "Back to Diets"
            glyph: "utensils"
            onClicked: view.screen.SwitchToDiets()
        },
        IconButton {
            objectName: "FavoriteStar"
            visible: view.screen.hasFast
            text: view.screen.favorite ? "Remove from Favorites" : "Add to Favorites"
            glyph: "star"
            filled: view.screen.favorite
            glyphColor: view.screen.favorite ? Theme.favourite : Theme.muted
            onClicked: view.screen.SetFastAsFavorite()
        },
        IconButton {
            objectName: "DeleteFastButton"
            visible: view.screen.hasFast
            text: "Delete Fast"
            glyph: "trash-2"
            onClicked: view.screen.ActivateFastLogDeleteDialogue()
        }
    ]

    // Made only while it shows.
    Loader {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, Theme.contentWidth)
        active: !view.screen.hasFast

        sourceComponent: EmptyState {
            picture: "hourglass-done"
            title: "No finished fasts yet"
            text: "Finish a fast and it shows here, with its times, weights, water and salt, next to your average."

            Button {
                objectName: "StartFastButton"
                Layout.alignment: Qt.AlignHCenter
                text: "Start a Fast"
                glyph: "timer"
                // qmllint disable unqualified
                onClicked: view.screen.ActivateSelect()
            }
        }
    }

    ScrollColumn {
        anchors.fill: parent
        visible: view.screen.hasFast
        spacing: Theme.space
        maximumWidth: Theme.contentWidth

        // Which fast, and the way to its neighbours.
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.unit

            Pressable {
                objectName: "BackArrow"
                enabled: view.screen.canGoBack
                opacity: enabled ? 1 : 0.4
                implicitHeight: Theme.touch
                implicitWidth: backRow.implicitWidth + 2 * Theme.unit
                text: "Previous Fast"
                onClicked: view.screen.MoveThroughLogs(true)

                contentItem: Item { // qmllint disable deferred-property-id
                    Row {
                        id: backRow
                        anchors.centerIn: parent
                        spacing: Theme.unit
                        Glyph {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "chevron-left"
                            color: Theme.fasting
                        }
                        Label {
                            objectName: "BackDateText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: view.screen.backDateText
                            size: Theme.textSmall
                            muted: true
                        }
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    objectName: "FastNumberText"
                    Layout.fillWidth: true
                    text: view.screen.fastNumberText
                    size: Theme.textLarge
                    weight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                }
                Label {
                    objectName: "FastDateText"
                    Layout.fillWidth: true
                    text: view.screen.fastDateText
                    size: Theme.textSmall
                    color: Theme.fasting
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Pressable {
                objectName: "NextArrow"
                enabled: view.screen.canGoNext
                opacity: enabled ? 1 : 0.4
                implicitHeight: Theme.touch
                implicitWidth: nextRow.implicitWidth + 2 * Theme.unit
                text: "Next Fast"
                onClicked: view.screen.MoveThroughLogs(false)

                contentItem: Item { // qmllint disable deferred-property-id
                    Row {
                        id: nextRow
                        anchors.centerIn: parent
                        spacing: Theme.unit
                        Label {
                            objectName: "NextDateText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: view.screen.nextDateText
                            size: Theme.textSmall
                            muted: true
                        }
                        Glyph {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "chevron-right"
                            color: Theme.fasting
                        }
                    }
                }
            }
        }

        // The length, and when it began and ended.
        Card {
            spacing: Theme.unit

            RowLayout {
                objectName: "FastTimeText"
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spaceSmall
                spacing: Theme.space

                Repeater {
                    model: view.screen.timeFields

                    ColumnLayout {
                        id: field
                        required property string modelData
                        required property int index
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        spacing: 0

                        Label {
                            Layout.fillWidth: true
                            text: field.modelData
                            size: Theme.textHero
                            weight: Font.Bold
                            color: Theme.fasting
                            horizontalAlignment: Text.AlignHCenter
                        }
                        Label {
                            objectName: ["FastTimeLabelHours", "FastTimeLabelMinutes", "FastTimeLabelSeconds"][field.index]
                            Layout.fillWidth: true
                            // qmllint disable unqualified
                            text: view.screen.timeCaptions[field.index] ?? ""
                            size: Theme.textSmall
                            muted: true
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
            }
            Divider {
                Layout.fillWidth: true
            }
            TimeRow {
                objectName: "StartTimeText"
                caption: "Started"
                date: view.screen.startLogDateText
                time: view.screen.startTimeText
                onClicked: view.screen.ChangeFastDateTime(true)
            }
            Divider {
                Layout.fillWidth: true
            }
            TimeRow {
                objectName: "EndTimeText"
                caption: "Ended"
                date: view.screen.endLogDateText
                time: view.screen.endTimeText
                onClicked: view.screen.ChangeFastDateTime(false)
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: view.width >= Theme.contentWidth ? 4 : 2
            columnSpacing: Theme.space
            rowSpacing: Theme.space

            Figure {
                objectName: "StartWeightText"
                caption: "Start Weight"
                value: view.screen.startWeightText
                glyph: "scale"
                onClicked: view.screen.ChangeFastWeight(true)
            }
            Figure {
                objectName: "EndWeightText"
                caption: "End Weight"
                value: view.screen.endWeightText
                glyph: "scale"
                onClicked: view.screen.ChangeFastWeight(false)
            }
            Figure {
                objectName: "WaterText"
                caption: "Water"
                value: view.screen.waterText
                glyph: "droplet"
                onClicked: view.screen.ChangeFastWater()
            }
            Figure {
                objectName: "SaltText"
                caption: "Salt"
                value: view.screen.saltText
                glyph: "sparkles"
                onClicked: view.screen.ChangeSaltWater()
            }
        }

        // The charts come on the frame after the first, so that the figures above them show at once.
        Loader {
            Layout.fillWidth: true
            visible: active
            active: firstFrame.passed

            // qmllint disable unqualified
            sourceComponent: Card {
                objectName: "ComparisonCard"
                spacing: Theme.spaceSmall

                Label {
                    Layout.fillWidth: true
                    text: "This Fast and Your Average"
                    weight: Font.DemiBold
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceSmall

                    Repeater {
                        model: [{
                                "name": "FastTimeBarGraph",
                                "caption": "Time (hrs)",
                                "chart": view.screen.fastTimeBarGraph
                            }, {
                                "name": "WaterBarGraph",
                                "caption": "Water (cups)",
                                "chart": view.screen.waterBarGraph
                            }, {
                                "name": "SaltBarGraph",
                                "caption": "Salt (pinches)",
                                "chart": view.screen.saltBarGraph
                            }]

                        // A chart of the shown fast against the average.
                        ColumnLayout {
                            id: comparison
                            required property var modelData
                            objectName: modelData.name
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            spacing: 0

                            Label {
                                Layout.fillWidth: true
                                text: comparison.modelData.caption
                                size: Theme.textSmall
                                weight: Font.DemiBold
                                horizontalAlignment: Text.AlignHCenter
                            }
                            // Made once it has its room: a chart laid out in no width cannot place its texts.
                            Loader {
                                Layout.fillWidth: true
                                Layout.preferredHeight: Theme.pictureHero + Theme.spaceLarge * 2
                                // qmllint disable unqualified
                                active: view.screen.hasFast && width >= Theme.pictureHero / 2

                                sourceComponent: BarChartView {
                                    barChart: comparison.modelData.chart
                                }
                            }
                        }
                    }
                }
                // Which bar is which, for all three charts.
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.margin

                    Repeater {
                        model: [{
                                "caption": "Average of all fasts",
                                "color": Theme.faint
                            }, {
                                "caption": "This fast",
                                "color": Theme.fasting
                            }]

                        RowLayout {
                            id: key
                            required property var modelData
                            spacing: Theme.unit

                            Rectangle {
                                implicitWidth: Theme.space
                                implicitHeight: Theme.space
                                radius: Theme.unit
                                color: key.modelData.color
                            }
                            Label {
                                text: key.modelData.caption
                                size: Theme.textSmall
                                muted: true
                            }
                        }
                    }
                }
            }
        }
    }
}
