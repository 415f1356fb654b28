#pragma once

#include "common/fasting/FastSchedule.h"
#include "engine/Routine.h"
#include "ui/dialogs/Popup.h"
#include "ui/stack/UIState.h"

#include <QPointF>

class InlineNumericUpDown;
class ScheduleDial;
class ScheduleWizard;
class WeekStrip;
Q_MOC_INCLUDE("ildrun/schedule/ScheduleDial.h")
Q_MOC_INCLUDE("ildrun/schedule/ScheduleWizard.h")
Q_MOC_INCLUDE("ildrun/schedule/WeekStrip.h")
Q_MOC_INCLUDE("ui/dialogs/numbers/InlineNumericUpDown.h")

/// The weekly fast schedule: a week strip, the selected day's fast on a 24-hour dial with a handle at each end, its
/// switches, and the four-page set-up wizard that plans one day or a group of days at once.
///
/// Edits land in a working copy of the stored schedule; each committed change stores the whole copy and re-arms the
/// scheduled fasts and their notifications. The strip, the dial and the wizard draw the copy and the selected day.
class IldrunSchedule : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(WeekStrip* strip READ Strip CONSTANT)
    Q_PROPERTY(ScheduleDial* dial READ Dial CONSTANT)
    Q_PROPERTY(ScheduleWizard* wizard READ Wizard CONSTANT)
    Q_PROPERTY(bool welcomeShown READ IsWelcomeShown NOTIFY changed)
    Q_PROPERTY(bool switchToDietsShown READ IsSwitchToDietsShown CONSTANT)
    Q_PROPERTY(int currentDay READ CurrentDayValue NOTIFY changed)
    Q_PROPERTY(QString currentDayText READ CurrentDayText NOTIFY changed)
    Q_PROPERTY(QString startText READ StartText NOTIFY changed)
    Q_PROPERTY(QString endText READ EndText NOTIFY changed)
    Q_PROPERTY(QString totalText READ TotalText NOTIFY changed)
    Q_PROPERTY(bool emptyDay READ IsEmptyDay NOTIFY changed)
    Q_PROPERTY(bool activeButtonShown READ IsActiveButtonShown NOTIFY changed)
    Q_PROPERTY(bool fastActive READ CurrentFastActive NOTIFY changed)
    Q_PROPERTY(bool dragging READ IsDragging NOTIFY changed)
    Q_PROPERTY(InlineNumericUpDown* lengthControl READ LengthControl CONSTANT)
public:
    /// What the all-day switch makes of a day's fast, on and off.
    static constexpr int AllDayLength = 24;
    static constexpr int AllDayOffLength = 8;
    /// The answers of the edit dialog, by button: keep the day, clear it, or plan it in the wizard.
    static constexpr int KeepAnswer = Popup::No, ClearAnswer = Popup::Yes, ChangeAnswer = Popup::Third;

    /// Re-arms the "SCHEDULEDFAST" notifications from the stored schedule; the screens that end a fast call it too.
    static void SetScheduledIldrunNotifications();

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

    // The dial's handles. The view reports where the pointer is, in the dial's own measure (see
    // `ScheduleDial::HourMarkPosition`).
    /// A press on the end handle (`add`) or the start handle: the drag follows the pointer until it is released.
    Q_INVOKABLE void ChangeClockHourTapped(bool add);
    Q_INVOKABLE void PointerMoved(double x, double y);
    Q_INVOKABLE void PointerReleased();
    /// One frame of a drag: the handle goes one hour towards the touched hour mark (0..23).
    void AdjustTowards(bool add, int touchedHour);

    // Loading, showing and storing.
    void UpdateAllCurrentValuesToNewDay();
    void RefreshMainDisplay();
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
    /// The selected day's fast; not valid for a day without one.
    const FastSchedule::Entry& CurrentDay() const { return m_day; }
    int CurrentStartHourValue() const { return m_day.hour; }
    int CurrentStartMinValue() const { return m_day.minute; }
    int CurrentFastLengthValue() const { return m_day.length; }
    bool CurrentFastActive() const { return m_day.active; }
    WeekStrip* Strip() const { return m_strip; }
    ScheduleDial* Dial() const { return m_dial; }
    ScheduleWizard* Wizard() const { return m_wizard; }
    InlineNumericUpDown* LengthControl() const { return m_lengthControl; }

    bool IsWelcomeShown() const { return m_welcomeShown; }
    bool IsSwitchToDietsShown() const;
    QString CurrentDayText() const;
    const QString& StartText() const { return m_startText; }
    const QString& EndText() const { return m_endText; }
    const QString& TotalText() const { return m_totalText; }
    bool IsEmptyDay() const { return !m_day.valid; }
    bool IsActiveButtonShown() const { return m_day.valid; }
    bool IsDragging() const { return m_pointerDown; }

    /// Inside the wizard the back key goes back a page, and cancels from the first.
    bool HandleBackKey() override;

protected:
    void Awake() override;
    void Start() override;

private:
    Routine HoldingAddMinusHourButton(bool add);
    /// The day left by a change of type or day in the wizard, and Cancel: the working copy as the wizard found it.
    void RestoreWorkingCopy();

    QStringList m_weeklySchedule;
    int m_currentDayValue = 0;
    FastSchedule::Entry m_day;

    WeekStrip* m_strip = nullptr;
    ScheduleDial* m_dial = nullptr;
    ScheduleWizard* m_wizard = nullptr;
    InlineNumericUpDown* m_lengthControl = nullptr;
    Routine m_drag;
    QPointF m_pointer;
    bool m_pointerDown = false;

    bool m_welcomeShown = false;
    QString m_startText, m_endText, m_totalText;
};
