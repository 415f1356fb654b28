pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Ildrun

// The running fast: a large clock with its progress, the start and end that can be changed, water and salt, and the
// way out of the fast. On a tablet the clock stands beside the rest.
ScreenFrame {
    id: view

    required property FastScreen screen
    // Two columns as soon as each can be as wide as a small phone.
    readonly property bool wide: width >= 2 * Theme.dialogWidth

    title: view.screen.ownEdition ? "Your Fast" : ""
    backVisible: false
    maximumWidth: wide ? 2 * Theme.contentWidth + Theme.space : Theme.contentWidth
    actions: [
        Button {
            objectName: "SwitchToVormacksButton"
            visible: !view.screen.ownEdition
            kind: Button.Plain
            text: "Vormack"
            glyph: "dumbbell"
            textColor: Theme.exercise
            Accessible.name: "Switch to Vormack"
            onClicked: view.screen.SwitchToVormacks()
        },
        Button {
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

    // A picture that fills from the bottom: the full one shows up to the level, the empty one above it.
    component FillingPicture: Item {
        id: filling

        required property string empty
        required property string full
        required property real level
        // Where the contents begin and end, as shares of the picture's height from the top.
        property real contentTop: 0
        property real contentBottom: 1
        property int size: Theme.pictureLarge

        implicitWidth: size
        implicitHeight: size

        // Each shows its own part, so that the two never lie over each other.
        Item {
            anchors.top: parent.top
            width: parent.width
            height: parent.height - mask.height
            clip: true

            Picture {
                size: filling.size
                name: filling.empty
            }
        }
        Item {
            id: mask
            objectName: "FillMask"
            anchors.bottom: parent.bottom
            width: parent.width
            height: filling.level > 0 ? filling.size * (1 - filling.contentBottom + Math.min(filling.level, 1) * (filling.contentBottom - filling.contentTop)) : 0
            clip: true

            Picture {
                anchors.bottom: parent.bottom
                size: filling.size
                name: filling.full
            }
        }
    }

    // The glass or the shaker with its count and, once it was held, its minus and plus.
    component Counter: ColumnLayout {
        id: counter

        required property bool water
        required property string count
        required property real level
        readonly property bool panelShown: view.screen.levelButtonsActive

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: Theme.spaceSmall

        Pressable {
            objectName: counter.water ? "WaterGlass" : "SaltShaker"
            Layout.alignment: Qt.AlignHCenter
            text: counter.water ? "Add half a glass of water" : "Add a pinch of salt"
            radius: Theme.radius
            padding: Theme.unit
            // A press adds one at once and, held long enough, opens the panel; Space is held like a pointer.
            onPressed: view.screen.TapWaterOrSalt(counter.water)
            onReleased: view.screen.ReleasePointer()
            onCanceled: view.screen.ReleasePointer()
            Keys.onReturnPressed: {
                view.screen.TapWaterOrSalt(counter.water);
                view.screen.ReleasePointer();
            }
            Keys.onEnterPressed: {
                view.screen.TapWaterOrSalt(counter.water);
                view.screen.ReleasePointer();
            }

            contentItem: FillingPicture {
                empty: counter.water ? "fast-glass" : "fast-shaker"
                full: counter.water ? "fast-glass-full" : "fast-shaker-full"
                level: counter.water ? view.screen.waterFill : view.screen.saltFill
                contentTop: counter.water ? 0.11 : 0.34
                contentBottom: 0.9
                size: Theme.pictureLarge
            }
        }
        Label {
            objectName: counter.water ? "WaterLevelText" : "SaltLevelText"
            // Filling, so that the column shares the card's width.
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: counter.count
            size: Theme.textLarge
            weight: Font.DemiBold
        }
        RowLayout {
            objectName: counter.water ? "WaterButtons" : "SaltButtons"
            Layout.alignment: Qt.AlignHCenter
            visible: counter.panelShown
            spacing: Theme.space

            IconButton {
                objectName: counter.water ? "WaterMinus" : "SaltMinus"
                text: counter.water ? "Less water" : "Less salt"
                glyph: "minus"
                glyphColor: Theme.fasting
                onClicked: counter.water ? view.screen.AdjustWaterLevel(false) : view.screen.AdjustSaltLevel(false)
            }
            IconButton {
                objectName: counter.water ? "WaterPlus" : "SaltPlus"
                text: counter.water ? "More water" : "More salt"
                glyph: "plus"
                glyphColor: Theme.fasting
                onClicked: counter.water ? view.screen.AdjustWaterLevel(true) : view.screen.AdjustSaltLevel(true)
            }
        }
    }

    // The start or the end of the fast, which a tap changes.
    component TimeTile: Pressable {
        id: tile

        required property string caption
        required property string time
        required property string date

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        text: "Change " + caption.toLowerCase() + " time, " + time + " " + date
        color: Theme.background
        radius: Theme.radiusSmall
        padding: Theme.space

        contentItem: ColumnLayout {
            spacing: Theme.unit

            RowLayout {
                spacing: Theme.unit

                Label {
                    Layout.fillWidth: true
                    text: tile.caption
                    size: Theme.textSmall
                    muted: true
                }
                Glyph {
                    name: "pencil"
                    size: Theme.glyphTiny
                    color: Theme.muted
                }
            }
            Label {
                text: tile.time
                size: Theme.textLarge
                weight: Font.DemiBold
            }
            Label {
                text: tile.date
                size: Theme.textSmall
                muted: true
            }
        }
    }

    ScrollColumn {
        anchors.fill: parent
        maximumWidth: view.maximumWidth
        topPadding: view.screen.ownEdition ? 0 : Theme.spaceSmall

        GridLayout {
            Layout.fillWidth: true
            columns: view.wide ? 2 : 1
            columnSpacing: Theme.space
            rowSpacing: Theme.space

            Card {
                id: clock
                objectName: "ClockCard"
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.contentWidth
                Layout.alignment: Qt.AlignTop
                Layout.rowSpan: view.wide ? 2 : 1
                spacing: Theme.spaceSmall

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.touch
                    spacing: Theme.spaceSmall

                    Pressable {
                        objectName: "CountdownTypeButton"
                        visible: view.screen.swapShown
                        text: view.screen.countdownTypeText
                        color: Theme.fastingSoft
                        radius: height / 2
                        horizontalPadding: Theme.space
                        implicitHeight: Theme.chipHeight
                        onClicked: view.screen.ChangeCountdownType()

                        contentItem: RowLayout {
                            spacing: Theme.unit

                            Label {
                                objectName: "CountdownTypeText"
                                text: view.screen.countdownTypeText
                                size: Theme.textSmall
                                weight: Font.DemiBold
                                color: Theme.fasting
                            }
                            Glyph {
                                name: "arrow-left-right"
                                size: Theme.glyphTiny
                                color: Theme.fasting
                            }
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Label {
                        objectName: "DayTimeText"
                        visible: view.screen.dayTimeShown
                        text: view.screen.dayTimeText
                        size: Theme.textLarge
                        weight: Font.Bold
                        color: Theme.fasting
                    }
                }
                RowLayout {
                    objectName: "TimerText"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: Theme.spaceSmall
                    spacing: Theme.spaceSmall
                    Accessible.role: Accessible.StaticText
                    Accessible.name: view.screen.timerText

                    Repeater {
                        model: 3

                        RowLayout {
                            id: field

                            required property int index

                            spacing: Theme.spaceSmall

                            ColumnLayout {
                                spacing: 0

                                Label {
                                    id: digits
                                    Layout.alignment: Qt.AlignHCenter
                                    // As wide as the widest two digits, so that the clock stands still as it counts.
                                    Layout.preferredWidth: widest.advanceWidth
                                    horizontalAlignment: Text.AlignHCenter
                                    text: view.screen.timerFields[field.index]
                                    size: Theme.textHero
                                    weight: Font.Bold
                                }
                                TextMetrics {
                                    id: widest
                                    font: digits.font
                                    text: "00"
                                }
                                Label {
                                    Layout.alignment: Qt.AlignHCenter
                                    text: ["hours", "minutes", "seconds"][field.index]
                                    size: Theme.textSmall
                                    muted: true
                                }
                            }
                            Label {
                                Layout.alignment: Qt.AlignTop
                                visible: field.index < 2
                                text: ":"
                                size: Theme.textHero
                                weight: Font.Bold
                                color: Theme.faint
                            }
                        }
                    }
                }
                Label {
                    objectName: "GoalBarText"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spaceSmall
                    horizontalAlignment: Text.AlignHCenter
                    text: view.screen.goalBarText
                    size: Theme.textLarge
                    weight: Font.DemiBold
                    color: view.screen.bonusTime ? Theme.fasting : Theme.text
                    wrap: true
                }
                ProgressBar {
                    objectName: "ProgressBar"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.unit
                    implicitHeight: Theme.space
                    fill: Theme.fasting
                    value: view.screen.countingDown ? view.screen.progressLeft : view.screen.progressRight
                    LayoutMirroring.enabled: !view.screen.countingDown
                    LayoutMirroring.childrenInherit: true
                }
                Label {
                    objectName: "ProgressBarText"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: view.screen.progressText
                    muted: true
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spaceSmall
                    spacing: Theme.spaceSmall

                    TimeTile {
                        objectName: "StartTimeButton"
                        caption: "Started"
                        time: view.screen.startTimeText
                        date: view.screen.startDateText
                        onClicked: view.screen.ActivateDateTimeChange(true)
                    }
                    TimeTile {
                        objectName: "EndTimeButton"
                        caption: view.screen.bonusTime ? "Goal reached" : "Ends"
                        time: view.screen.endTimeText
                        date: view.screen.endDateText
                        onClicked: view.screen.ActivateDateTimeChange(false)
                    }
                }
            }
            Card {
                objectName: "CountersCard"
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.contentWidth
                Layout.alignment: Qt.AlignTop

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.space

                    Counter {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        water: true
                        count: view.screen.waterLevelText
                        level: view.screen.waterFill
                    }
                    Counter {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        water: false
                        count: view.screen.saltLevelText
                        level: view.screen.saltFill
                    }
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: view.screen.levelButtonsActive ? "Tap the glass or the shaker again when you are done." : "Tap to add one, or hold to fix a count."
                    size: Theme.textSmall
                    muted: true
                    wrap: true
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.contentWidth
                Layout.alignment: Qt.AlignTop
                spacing: Theme.spaceSmall

                // Side by side, so that the way out of the fast still shows above a phone's bar.
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceSmall

                    Button {
                        objectName: "HungryButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        kind: Button.Secondary
                        text: "Hungry?"
                        glyph: "heart-handshake"
                        color: Theme.fastingSoft
                        textColor: Theme.fasting
                        onClicked: view.screen.DisplayEncouragement()
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: Theme.buttonHeight

                        Button {
                            objectName: "EndFastButton"
                            anchors.fill: parent
                            visible: view.screen.endFastShown
                            text: "End Fast"
                            glyph: "flag"
                            color: Theme.fasting
                            textColor: Theme.textOnFasting
                            onClicked: view.screen.ActivateEndGoal()
                        }
                        SaveIconBehaviorView {
                            objectName: "SaveIcon"
                            anchors.centerIn: parent
                            behavior: view.screen.saveIcon
                        }
                    }
                }
                Button {
                    objectName: "LeaveFastButton"
                    Layout.fillWidth: true
                    kind: Button.Plain
                    text: "Pick another fast"
                    textColor: Theme.muted
                    onClicked: view.screen.ActivateCancellation()
                }
            }
        }
    }
}
