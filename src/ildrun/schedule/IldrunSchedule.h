#pragma once

#include "engine/Routine.h"
#include "ui/stack/UIState.h"

#include <QPointF>
#include <QQmlListProperty>

class CalendarDayBehavior;
class InlineNumericUpDown;
Q_MOC_INCLUDE("ildrun/schedule/CalendarDayBehavior.h")
Q_MOC_INCLUDE("ui/dialogs/numbers/InlineNumericUpDown.h")

/// The weekly fast schedule: a week strip, the selected day's fast on a 24-hour dial with a handle at each end, its
/// switches, and the four-page set-up wizard that plans one day or a group of days at once.
///
/// Edits land in a working copy of the stored schedule; each committed change stores the whole copy and re-arms the
/// scheduled fasts and their notifications.
class IldrunSchedule : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // The main display.
    Q_PROPERTY(bool welcomeShown READ IsWelcomeShown NOTIFY changed)
    Q_PROPERTY(bool switchToDietsShown READ IsSwitchToDietsShown CONSTANT)
    Q_PROPERTY(QQmlListProperty<CalendarDayBehavior> calendarDays READ CalendarDays CONSTANT)
    Q_PROPERTY(int currentDay READ CurrentDayValue NOTIFY changed)
    Q_PROPERTY(QString currentDayText READ CurrentDayText NOTIFY changed)
    Q_PROPERTY(QString startText READ StartText NOTIFY changed)
    Q_PROPERTY(QString endText READ EndText NOTIFY changed)
    Q_PROPERTY(QString totalText READ TotalText NOTIFY changed)
    Q_PROPERTY(bool emptyDay READ IsEmptyDay NOTIFY changed)
    Q_PROPERTY(bool activeButtonShown READ IsActiveButtonShown NOTIFY changed)
    Q_PROPERTY(bool fastActive READ CurrentFastActive NOTIFY changed)
    Q_PROPERTY(bool allDayShown READ IsAllDayShown NOTIFY changed)
    Q_PROPERTY(bool allDayOn READ IsAllDayOn NOTIFY changed)
    // The dial: angles in degrees, clockwise from midnight at the top.
    Q_PROPERTY(bool handlesShown READ AreHandlesShown NOTIFY changed)
    Q_PROPERTY(bool ringShown READ IsRingShown NOTIFY changed)
    Q_PROPERTY(double ringStartAngle READ RingStartAngle NOTIFY changed)
    Q_PROPERTY(double ringSweep READ RingSweep NOTIFY changed)
    Q_PROPERTY(double startHandleAngle READ StartHandleAngle NOTIFY changed)
    Q_PROPERTY(double endHandleAngle READ EndHandleAngle NOTIFY changed)
    Q_PROPERTY(QStringList hourMarks READ HourMarks NOTIFY changed)
    Q_PROPERTY(bool dragging READ IsDragging NOTIFY changed)
    // The wizard.
    Q_PROPERTY(bool wizardShown READ IsWizardShown NOTIFY changed)
    Q_PROPERTY(int wizardStep READ CurrentWizardStep NOTIFY changed)
    Q_PROPERTY(QString wizardType READ WizardSchedType NOTIFY changed)
    Q_PROPERTY(QString wizardDayText READ WizardDayText NOTIFY changed)
    Q_PROPERTY(QString summaryDateText READ SummaryDateText NOTIFY changed)
    Q_PROPERTY(QString oneDayText READ OneDayText NOTIFY changed)
    Q_PROPERTY(QString backText READ BackText NOTIFY changed)
    Q_PROPERTY(QString nextText READ NextText NOTIFY changed)
    Q_PROPERTY(QString wizardHourText READ WizardHourText NOTIFY changed)
    Q_PROPERTY(QString wizardMinuteText READ WizardMinuteText NOTIFY changed)
    Q_PROPERTY(QString fastStartTimeText READ FastStartTimeText NOTIFY changed)
    Q_PROPERTY(bool amStrong READ IsAmStrong NOTIFY changed)
    Q_PROPERTY(bool pmStrong READ IsPmStrong NOTIFY changed)
    Q_PROPERTY(QString wizardStartText READ WizardStartText NOTIFY changed)
    Q_PROPERTY(QString wizardEndText READ WizardEndText NOTIFY changed)
    Q_PROPERTY(QString extendedLabel READ ExtendedLabel NOTIFY changed)
    Q_PROPERTY(QString lengthCaption READ LengthCaption NOTIFY changed)
    Q_PROPERTY(QString finalLengthText READ FinalLengthText NOTIFY changed)
    Q_PROPERTY(InlineNumericUpDown* lengthControl READ LengthControl CONSTANT)
public:
    static inline const QString OneDay = "One Day", Weekdays = "Weekdays", Weekends = "Weekends",
                                EveryDay = "Every Day";
    static constexpr int HourMarkCount = 24;

    /// Re-arms the "SCHEDULEDFAST" notifications from the stored schedule; the screens that end a fast call it too.
    static void SetScheduledIldrunNotifications();
    /// Where hour mark `index` (hour index + 1) lies on a dial of radius 1 about its centre, y pointing down.
    static QPointF HourMarkPosition(int index);

    // The week strip and the selected day.
    /// The selected day again opens the edit dialog; another one is selected.
    Q_INVOKABLE void CalendarDaySelect(int dayOfWeek);
    Q_INVOKABLE void MoveBetweenCalendarDays(bool moveForward);
    /// Asks for the weekday in a list.
    Q_INVOKABLE void CurrentDayTapped();
    void DayTapResult(int data);
    /// Offers to clear the day or to plan it in the wizard.
    Q_INVOKABLE void EditButtonTapped();
    void EditButtonResponse(int response);
    Q_INVOKABLE void SetDayActiveOrInactive();
    Q_INVOKABLE void AllDayButtonTapped();
    Q_INVOKABLE void ClearSchedule();
    Q_INVOKABLE void SwitchToVormacks();
    Q_INVOKABLE void SwitchToDiets();

    // The dial's handles. The view reports where the pointer is, in the dial's own measure (see `HourMarkPosition`).
    /// A press on the end handle (`add`) or the start handle: the drag follows the pointer until it is released.
    Q_INVOKABLE void ChangeClockHourTapped(bool add);
    Q_INVOKABLE void PointerMoved(double x, double y);
    Q_INVOKABLE void PointerReleased();
    /// One frame of a drag: the handle goes one hour towards the touched hour mark (0..23).
    void AdjustTowards(bool add, int touchedHour);
    /// The hour of the mark nearest to a point on the dial; 24 is 0.
    static int NearestHour(QPointF point);

    // Loading, showing and storing.
    void UpdateAllCurrentValuesToNewDay();
    void RefreshMainDisplay();
    void ChangeClockDisplay(bool notBlank);
    void UpdateScheduleString();
    void SaveScheduleChanges();

    // The wizard.
    Q_INVOKABLE void LoadScheduleWizard();
    Q_INVOKABLE void NextWizardStep();
    Q_INVOKABLE void PrevWizardStep();
    Q_INVOKABLE void CancelWizard();
    Q_INVOKABLE void ChangeSchedType(const QString& type);
    Q_INVOKABLE void TappedSchedDaySelect();
    void SchedDaySelectResponse(int data);
    Q_INVOKABLE void ChangeStartHour(bool increase);
    Q_INVOKABLE void ChangeStartMin(bool increase);
    Q_INVOKABLE void SwapStartAMPM(bool isAM);
    /// Asks for the hour (`hours`) or the minute in the number dialog.
    Q_INVOKABLE void StartTimeInput(bool hours);
    void SetUpInlineForFastLength();
    /// Takes the length control's value as the length.
    void ChangeFastLength();
    void RefreshWizardDisplay();

    // What the screen holds.
    const QStringList& WeeklySchedule() const { return m_weeklySchedule; }
    int CurrentDayValue() const { return m_currentDayValue; }
    int CurrentStartHourValue() const { return m_currentStartHourValue; }
    int CurrentStartMinValue() const { return m_currentStartMinValue; }
    int CurrentFastLengthValue() const { return m_currentFastLengthValue; }
    bool CurrentFastActive() const { return m_currentFastActive; }
    int CurrentWizardStep() const { return m_currentWizardStep; }
    const QString& WizardSchedType() const { return m_wizardSchedType; }
    QQmlListProperty<CalendarDayBehavior> CalendarDays() { return {this, &m_calendarDays}; }
    CalendarDayBehavior* CalendarDay(int dayOfWeek) const { return m_calendarDays.value(dayOfWeek); }
    InlineNumericUpDown* LengthControl() const { return m_lengthControl; }

    bool IsWelcomeShown() const { return m_welcomeShown; }
    bool IsSwitchToDietsShown() const;
    QString CurrentDayText() const;
    const QString& StartText() const { return m_startText; }
    const QString& EndText() const { return m_endText; }
    const QString& TotalText() const { return m_totalText; }
    bool IsEmptyDay() const;
    bool IsActiveButtonShown() const { return m_activeButtonShown; }
    bool IsAllDayShown() const { return m_allDayShown; }
    bool IsAllDayOn() const { return m_allDayOn; }
    bool AreHandlesShown() const { return m_handlesShown; }
    bool IsRingShown() const { return m_ringSweep > 0; }
    double RingStartAngle() const { return m_ringStartAngle; }
    double RingSweep() const { return m_ringSweep; }
    double StartHandleAngle() const { return m_startHandleAngle; }
    double EndHandleAngle() const { return m_endHandleAngle; }
    /// For each mark: "inside" the fast, "third" for every third hour, else "none".
    const QStringList& HourMarks() const { return m_hourMarks; }
    bool IsDragging() const { return m_pointerDown; }

    bool IsWizardShown() const { return m_wizardShown; }
    const QString& WizardDayText() const { return m_wizardDayText; }
    /// Empty unless the wizard plans one day.
    const QString& SummaryDateText() const { return m_summaryDateText; }
    QString OneDayText() const;
    QString BackText() const { return m_currentWizardStep == 1 ? "Cancel" : "Back"; }
    QString NextText() const { return m_currentWizardStep == 4 ? "Save" : "Next"; }
    const QString& WizardHourText() const { return m_wizardHourText; }
    const QString& WizardMinuteText() const { return m_wizardMinuteText; }
    /// The start as one text, hour and minute five spaces apart.
    const QString& FastStartTimeText() const { return m_fastStartTimeText; }
    bool IsAmStrong() const { return m_amStrong; }
    bool IsPmStrong() const { return m_pmStrong; }
    const QString& WizardStartText() const { return m_wizardStartText; }
    const QString& WizardEndText() const { return m_wizardEndText; }
    const QString& ExtendedLabel() const { return m_extendedLabel; }
    /// What follows the final page's length: "hour fast" within a day, else the days and hours it spans.
    QString LengthCaption() const;
    QString FinalLengthText() const { return QString::number(m_currentFastLengthValue); }

    /// Inside the wizard the back key goes back a page, and cancels from the first.
    bool HandleBackKey() override;

protected:
    void Awake() override;
    void Start() override;

private:
    Routine HoldingAddMinusHourButton(bool add);
    bool HasEmptyValue() const;
    /// The day left by a change of type or day in the wizard, and Cancel: the working copy as the wizard found it.
    void RestoreWorkingCopy();
    void TakeSavedValues();
    QString ClockText(int hour, int minute, const QString& colon, const QString& suffixSpace) const;

    QStringList m_weeklySchedule;
    int m_currentDayValue = 0;
    int m_currentStartHourValue = -1;
    int m_currentStartMinValue = -1;
    int m_currentFastLengthValue = -1;
    bool m_currentFastActive = true;
    int m_savedStartHourValue = -1;
    int m_savedStartMinValue = -1;
    int m_savedFastLengthValue = -1;
    int m_savedDayValue = -1;
    int m_currentWizardStep = 1;
    QString m_wizardSchedType = OneDay;
    QStringList m_wizardStartCopy;

    QList<CalendarDayBehavior*> m_calendarDays;
    InlineNumericUpDown* m_lengthControl = nullptr;
    Routine m_drag;
    QPointF m_pointer;
    bool m_pointerDown = false;

    bool m_welcomeShown = false;
    QString m_startText, m_endText, m_totalText;
    bool m_activeButtonShown = false;
    bool m_allDayShown = false;
    bool m_allDayOn = false;
    bool m_handlesShown = false;
    double m_ringStartAngle = 0;
    double m_ringSweep = 0;
    double m_startHandleAngle = 0;
    double m_endHandleAngle = 0;
    QStringList m_hourMarks;

    bool m_wizardShown = false;
    QString m_wizardDayText, m_summaryDateText;
    QString m_wizardHourText, m_wizardMinuteText, m_fastStartTimeText;
    bool m_amStrong = false;
    bool m_pmStrong = false;
    QString m_wizardStartText, m_wizardEndText, m_extendedLabel;
};
