pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Ildrun

// The schedule's set-up wizard: how often, when it starts, how long, and a summary to save.
ScreenFrame {
    id: wizard

    required property IldrunSchedule screen
    readonly property ScheduleWizard pages: screen.wizard
    readonly property int step: pages.step

    title: ["How Often", "Start Time", "Fast Length", "Summary"][step - 1] ?? ""
    backVisible: false

    footer: [
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space

            Button {
                objectName: "BackButton_Text"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                kind: Button.Secondary
                text: wizard.pages.backText
                onClicked: wizard.screen.PrevWizardStep()
            }
            Button {
                objectName: "NextButton_Text"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: wizard.pages.nextText
                onClicked: wizard.screen.NextWizardStep()
            }
        }
    ]

    // Swallows taps and wheels meant for the schedule below.
    MouseArea {
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
    }

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.space

        Label {
            objectName: "WizardStepText"
            Layout.fillWidth: true
            text: "Step " + wizard.step + " of " + wizard.pages.stepCount
            size: Theme.textSmall
            muted: true
            horizontalAlignment: Text.AlignHCenter
        }
        Pressable {
            objectName: "SummaryDayText"
            Layout.alignment: Qt.AlignHCenter
            text: wizard.pages.dayText
            Accessible.description: "Choose the day to plan"
            onClicked: wizard.screen.TappedSchedDaySelect()

            contentItem: RowLayout {
                spacing: Theme.unit

                Label {
                    text: wizard.pages.dayText
                    size: Theme.textTitle
                    weight: Font.Bold
                }
                Label {
                    objectName: "SummaryDateText"
                    visible: text !== ""
                    text: wizard.pages.summaryDateText
                    muted: true
                }
                Glyph {
                    name: "chevron-down"
                    size: Theme.glyphSmall
                }
            }
        }

        // Page 1: the type.
        Card {
            objectName: "WizardStep_Type"
            visible: wizard.step === 1
            padding: Theme.spaceSmall
            spacing: Theme.unit

            TypeOption {
                objectName: "FastType_OneDayImage"
                type: "One Day"
                caption: wizard.pages.oneDayText
                detail: "This day only, up to 160 hours"
            }
            TypeOption {
                objectName: "FastType_WeekDaysImage"
                type: "Weekdays"
                caption: "Weekdays"
                detail: "Monday to Friday, up to 24 hours"
            }
            TypeOption {
                objectName: "FastType_WeekendsImage"
                type: "Weekends"
                caption: "Weekends"
                detail: "Saturday and Sunday, up to 24 hours"
            }
            TypeOption {
                objectName: "FastType_EveryDayImage"
                type: "Every Day"
                caption: "Every Day"
                detail: "All seven days, up to 24 hours"
            }
        }

        // Page 2: the start.
        Card {
            objectName: "WizardStep_Start"
            visible: wizard.step === 2
            spacing: Theme.space

            Label {
                Layout.fillWidth: true
                text: "When does the fast begin?"
                muted: true
                horizontalAlignment: Text.AlignHCenter
            }
            RowLayout {
                objectName: "FastStart_TimeText"
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.space
                Accessible.role: Accessible.StaticText
                Accessible.name: "Starts at " + wizard.pages.fastStartTimeText

                Stepper {
                    objectName: "StartHour"
                    name: "hour"
                    vertical: true
                    text: wizard.pages.hourText
                    textSize: Theme.textHero
                    onUp: wizard.screen.ChangeStartHour(true)
                    onDown: wizard.screen.ChangeStartHour(false)
                    onTapped: wizard.screen.StartTimeInput(true)
                }
                Label {
                    text: ":"
                    size: Theme.textHero
                    weight: Font.Bold
                }
                Stepper {
                    objectName: "StartMinute"
                    name: "minutes"
                    vertical: true
                    text: wizard.pages.minuteText
                    textSize: Theme.textHero
                    onUp: wizard.screen.ChangeStartMin(true)
                    onDown: wizard.screen.ChangeStartMin(false)
                    onTapped: wizard.screen.StartTimeInput(false)
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spaceSmall

                HalfButton {
                    objectName: "FastStart_AMText"
                    text: "AM"
                    strong: wizard.pages.amStrong
                    onClicked: wizard.screen.SwapStartAMPM(true)
                }
                HalfButton {
                    objectName: "FastStart_PMText"
                    text: "PM"
                    strong: wizard.pages.pmStrong
                    onClicked: wizard.screen.SwapStartAMPM(false)
                }
            }
        }

        // Page 3: the length.
        Card {
            objectName: "WizardStep_Length"
            visible: wizard.step === 3
            spacing: Theme.space

            Label {
                Layout.fillWidth: true
                text: "How many hours does it last?"
                muted: true
                horizontalAlignment: Text.AlignHCenter
            }
            InlineNumericUpDownView {
                objectName: "FastLength_InlineNumeric"
                Layout.alignment: Qt.AlignHCenter
                name: "hours"
                textSize: Theme.textHero
                control: wizard.screen.lengthControl
            }
            Label {
                Layout.fillWidth: true
                text: "hours"
                muted: true
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                objectName: "FastLength_ExtendedLabel"
                Layout.fillWidth: true
                text: wizard.pages.extendedLabel
                weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
            }
            TimesRow {
                startName: "FastLength_StartTimeText"
                endName: "FastLength_EndTimeText"
            }
        }

        // Page 4: the summary.
        Card {
            objectName: "WizardStep_Final"
            visible: wizard.step === 4
            spacing: Theme.space

            Label {
                objectName: "FastFinal_LengthText"
                Layout.alignment: Qt.AlignHCenter
                text: wizard.pages.finalLengthText
                size: Theme.textHero
                weight: Font.Bold
                color: Theme.fasting
            }
            Label {
                Layout.fillWidth: true
                text: wizard.pages.lengthCaption
                muted: true
                horizontalAlignment: Text.AlignHCenter
            }
            TimesRow {
                startName: "FastFinal_StartTimeText"
                endName: "FastFinal_EndTimeText"
            }
        }
    }

    component TypeOption: Pressable {
        id: option

        required property string type
        property string caption
        property string detail
        readonly property bool chosen: wizard.pages.type === type

        Layout.fillWidth: true
        implicitHeight: Theme.rowHeight + Theme.spaceSmall
        text: caption
        Accessible.description: detail
        Accessible.checked: chosen
        color: chosen ? Theme.fasting : Theme.clear
        onClicked: wizard.screen.ChangeSchedType(type)

        contentItem: RowLayout {
            spacing: Theme.space

            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spaceSmall
                spacing: 0

                Label {
                    Layout.fillWidth: true
                    text: option.caption
                    weight: Font.DemiBold
                    color: option.chosen ? Theme.textOnFasting : Theme.text
                    elide: Text.ElideRight
                }
                Label {
                    Layout.fillWidth: true
                    text: option.detail
                    size: Theme.textSmall
                    color: option.chosen ? Theme.textOnFasting : Theme.muted
                    elide: Text.ElideRight
                }
            }
            Glyph {
                objectName: option.chosen ? "FastType_Arrows" : ""
                Layout.rightMargin: Theme.spaceSmall
                name: "check"
                color: Theme.textOnFasting
                opacity: option.chosen ? 1 : 0
            }
        }
    }

    component HalfButton: Pressable {
        id: half

        property bool strong

        implicitWidth: Theme.touch + Theme.spaceLarge
        color: strong ? Theme.fastingSoft : Theme.clear
        borderColor: Theme.line

        contentItem: Label {
            text: half.text
            weight: Font.DemiBold
            color: half.strong ? Theme.text : Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
    }

    component TimesRow: RowLayout {
        id: times

        property string startName
        property string endName

        Layout.fillWidth: true
        spacing: Theme.space

        Repeater {
            model: [
                {
                    "name": times.startName,
                    "caption": "Starts",
                    "value": wizard.pages.startText
                },
                {
                    "name": times.endName,
                    "caption": "Ends",
                    "value": wizard.pages.endText
                }
            ]

            Rectangle {
                id: tile

                required property var modelData

                objectName: modelData.name
                Layout.fillWidth: true
                implicitHeight: tileColumn.implicitHeight + 2 * Theme.space
                radius: Theme.radiusSmall
                color: Theme.background
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.caption + " " + modelData.value

                ColumnLayout {
                    id: tileColumn
                    anchors.centerIn: parent
                    spacing: 0

                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: tile.modelData.caption
                        size: Theme.textSmall
                        muted: true
                    }
                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: tile.modelData.value
                        size: Theme.textLarge
                        weight: Font.DemiBold
                    }
                }
            }
        }
    }
}
