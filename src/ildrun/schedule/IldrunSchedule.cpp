/*
 * Shows and edits the weekly fasting schedule, either directly on the main display or step by step
 * in a wizard. m_weeklySchedule holds one text entry per weekday as a working copy, and m_day is
 * the parsed entry of the selected day. Edits change m_day, UpdateScheduleString writes it back
 * into the copy, and SaveScheduleChanges hands the copy to the user. The main display saves after
 * each finished edit, while the wizard saves only when its last step is confirmed and otherwise
 * restores the copy it began with.
 */
#include "ildrun/schedule/IldrunSchedule.h"

#include "backend/services/FitnessLibrary.h"
#include "common/fasting/FastSchedule.h"
#include "common/fasting/ScheduledFasts.h"
#include "engine/Waits.h"
#include "ildrun/navigation/IldrunToolbar.h"
#include "ildrun/schedule/ScheduleDial.h"
#include "ildrun/schedule/ScheduleWizard.h"
#include "ildrun/schedule/WeekStrip.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/numbers/InlineNumericUpDown.h"
#include "ui/layout/DarkDetector.h"
#include "ui/layout/DisplayDateTime.h"

namespace {

constexpr int MinutesPerHour = 60;
constexpr int LastMinute = 55;

QStringList DayNames()
{
    QStringList names;
    // The position in this list is the day number, so the index that a selection popup returns can
    // be used as a day directly.
    for (int day = 0; day < FastSchedule::DaysInWeek; ++day)
        names.append(FastSchedule::DayName(day));
    return names;
}

bool TwelveHours()
{
    // Without a user the clock is shown in the 24-hour form.
    return LocalUser::Instance && LocalUser::Instance->TwelveHourFormat();
}

/// The main display's clock: a space before am or pm.
QString MainClock(int hour, int minute)
{
    const DateTime time = DateTime::Today().AddHours(hour).AddMinutes(minute);
    QString text = DisplayDateTime::DateTimeToClockFormat(time, ":", false);
    if (TwelveHours())
        text += " " + DisplayDateTime::CheckAMPM(time.Hour());
    return text;
}

} // namespace

void IldrunSchedule::SetScheduledIldrunNotifications()
{
    FastSchedule::SetScheduledIldrunNotifications();
}

void IldrunSchedule::Awake()
{
    UIState::Awake();
    m_strip = new WeekStrip(this);
    m_dial = new ScheduleDial(this);
    m_wizard = new ScheduleWizard(this);
    m_lengthControl = Create<InlineNumericUpDown>(this, 1, FastSchedule::LongestFast, ScheduleWizard::DefaultLength);
    // This also reports changes made by code, which is why SetUpInlineForFastLength silences the
    // control while it loads a value.
    connect(m_lengthControl, &InlineNumericUpDown::valueChanged, this, [this] { ChangeFastLength(); });
    // The week strip colours its cells for the light or the dark look.
    connect(new DarkDetector(this), &DarkDetector::changed, this, [this] {
        // Before Start there is neither a schedule nor a selected day to show, so an early change
        // of look is left to the first refresh.
        if (HasStarted())
            RefreshMainDisplay();
    });
}

void IldrunSchedule::Start()
{
    UIState::Start();
    m_weeklySchedule = FastSchedule::UserSchedule();
    // The day must be set before the next call, which uses it to pick the entry to parse.
    m_currentDayValue = int(DateTime::Now().DayOfWeek());
    UpdateAllCurrentValuesToNewDay();
    RefreshMainDisplay();
}

bool IldrunSchedule::HandleBackKey()
{
    // Returning true keeps the key here. In the wizard it goes one step back, and from the first
    // step it cancels; otherwise the key is left to others.
    if (!m_wizard->IsShown())
        return false;
    PrevWizardStep();
    return true;
}

bool IldrunSchedule::IsSwitchToDietsShown() const
{
    return LeadsToOtherEditions();
}

QString IldrunSchedule::CurrentDayText() const
{
    return FastSchedule::DayName(m_currentDayValue);
}

// The week strip and the selected day.

void IldrunSchedule::CalendarDaySelect(int dayOfWeek)
{
    if (dayOfWeek < 0 || dayOfWeek >= FastSchedule::DaysInWeek)
        return;
    // A tap on the day already selected opens the edit dialog instead of selecting it again.
    if (dayOfWeek == m_currentDayValue) {
        EditButtonTapped();
        return;
    }
    m_currentDayValue = dayOfWeek;
    UpdateAllCurrentValuesToNewDay();
    RefreshMainDisplay();
}

void IldrunSchedule::MoveBetweenCalendarDays(bool moveForward)
{
    m_currentDayValue = WeekStrip::Neighbour(m_currentDayValue, moveForward);
    UpdateAllCurrentValuesToNewDay();
    RefreshMainDisplay();
}

void IldrunSchedule::CurrentDayTapped()
{
    Manager()->PushListSelectionPopup("Day of the Week", DayNames(), m_currentDayValue,
                                      {this, [this](int day) { DayTapResult(day); }});
}

void IldrunSchedule::DayTapResult(int data)
{
    if (data < 0 || data >= FastSchedule::DaysInWeek)
        return;
    m_currentDayValue = data;
    UpdateAllCurrentValuesToNewDay();
    RefreshMainDisplay();
}

void IldrunSchedule::EditButtonTapped()
{
    Manager()->ShowThreeChoiceDialog("How would you like to edit the Fast Schedule for " + CurrentDayText() + "?",
                                     {this, [this](int response) { EditButtonResponse(response); }}, "Cancel",
                                     "Clear Schedule", "Change Schedule", "Edit Schedule");
}

void IldrunSchedule::EditButtonResponse(int response)
{
    // Any other answer, Cancel included, changes nothing.
    if (response == ClearAnswer)
        ClearSchedule();
    else if (response == ChangeAnswer)
        LoadScheduleWizard();
}

void IldrunSchedule::SetDayActiveOrInactive()
{
    if (!m_day.valid)
        return;
    // Only switching a day on can collide with a longer fast from another day, so switching it off
    // skips the search. A collision returns before anything has been changed or saved.
    if (!m_day.active) {
        for (int day = 0; day < FastSchedule::DaysInWeek; ++day) {
            const FastSchedule::Entry entry = FastSchedule::ParseEntry(m_weeklySchedule.at(day));
            if (day != m_currentDayValue && entry.valid && FastSchedule::CoveredDays(entry.length) > 0
                && FastSchedule::CheckForOverlap(entry.length, day, m_currentDayValue)) {
                Manager()->ShowMessage("Sorry, you have an overlapping fast on this day. You'll need to set that "
                                       "overlapping fast with a shorter fast length before you can set this one as "
                                       "active.",
                                       "OK", "Overlapping Fast");
                return;
            }
        }
    }
    m_day.active = !m_day.active;
    UpdateScheduleString();
    SaveScheduleChanges();
    RefreshMainDisplay();
}

void IldrunSchedule::AllDayButtonTapped()
{
    if (!m_day.valid)
        return;
    // Works as a toggle: a shorter fast is raised to AllDayLength, and one of exactly that length
    // drops to AllDayOffLength. A longer fast keeps its length.
    if (m_day.length == AllDayLength)
        m_day.length = AllDayOffLength;
    else if (m_day.length < AllDayLength)
        m_day.length = AllDayLength;
    UpdateScheduleString();
    SaveScheduleChanges();
    RefreshMainDisplay();
}

void IldrunSchedule::ClearSchedule()
{
    // The entry is replaced directly and m_day is parsed again afterwards. Calling
    // UpdateScheduleString here would write the old day back over the cleared one.
    m_weeklySchedule[m_currentDayValue] = FastSchedule::EmptyDay;
    SaveScheduleChanges();
    UpdateAllCurrentValuesToNewDay();
    RefreshMainDisplay();
}

// The handles.

void IldrunSchedule::ChangeClockHourTapped(bool add)
{
    if (!m_dial->AreHandlesShown())
        return;
    // Ends a drag loop that is still running, so that two loops never move the handles at once.
    // The flag must be set before the new loop starts, as the loop runs only while it is true.
    StopAllRoutines();
    m_pointerDown = true;
    m_drag = HoldingAddMinusHourButton(add);
    emit changed();
}

void IldrunSchedule::PointerMoved(double x, double y)
{
    m_pointer = {x, y};
}

void IldrunSchedule::PointerReleased()
{
    // Ends the drag loop, which then stores the result at its next frame.
    Set(m_pointerDown, false);
}

Routine IldrunSchedule::HoldingAddMinusHourButton(bool add)
{
    co_await NextFrame();
    // Follows the pointer once per frame and changes only m_day. The working copy is written and
    // saved once, after the release, so a long drag does not save at every hour it passes. Until
    // then the week strip still shows the old entry.
    while (m_pointerDown) {
        AdjustTowards(add, ScheduleDial::NearestHour(m_pointer));
        co_await NextFrame();
    }
    UpdateScheduleString();
    SaveScheduleChanges();
    RefreshMainDisplay();
}

void IldrunSchedule::AdjustTowards(bool add, int touchedHour)
{
    const FastSchedule::Entry dragged = ScheduleDial::Dragged(m_day, add, touchedHour);
    // A pointer resting on the same hour gives the same day again, and returning here avoids a
    // refresh in every frame.
    if (dragged.hour == m_day.hour && dragged.length == m_day.length)
        return;
    m_day = dragged;
    RefreshMainDisplay();
}

// Loading, showing and storing.

void IldrunSchedule::UpdateAllCurrentValuesToNewDay()
{
    // A missing or damaged entry reads as an empty day, which counts as active.
    const FastSchedule::Entry entry = FastSchedule::ParseEntry(m_weeklySchedule.value(m_currentDayValue));
    if (entry.valid)
        m_day = {.valid = true,
                 .hour = entry.hour % ScheduleDial::HoursInDay,
                 .minute = entry.minute,
                 .length = entry.length,
                 .active = entry.active};
    else
        m_day = {.active = true};
}

void IldrunSchedule::RefreshMainDisplay()
{
    // Looks at the user's stored schedule and not at the working copy, so unsaved wizard edits do
    // not change it.
    m_welcomeShown =
        LocalUser::Instance && LocalUser::Instance->IldrunSchedule() == QLatin1String(FastSchedule::EmptySchedule);
    if (!m_day.valid) {
        m_startText = m_endText = "--:--";
        m_totalText = "--";
    } else {
        // The end is counted in minutes from the start day's midnight and then wrapped. A start at
        // 20:30 with 16 hours gives 36 * 60 + 30 = 2190, which is hour 36, shown as 12, and minute
        // 30.
        const int endMinutes = (m_day.hour + m_day.length) * MinutesPerHour + m_day.minute;
        m_startText = MainClock(m_day.hour, m_day.minute);
        m_endText = MainClock(endMinutes / MinutesPerHour % ScheduleDial::HoursInDay, endMinutes % MinutesPerHour);
        m_totalText = QString::number(m_day.length);
    }
    m_dial->Show(m_day);
    m_strip->Show(m_weeklySchedule, m_currentDayValue);
    emit changed();
}

void IldrunSchedule::UpdateScheduleString()
{
    // An empty day has nothing to write, so its entry stays as it is.
    if (!m_day.valid)
        return;
    m_weeklySchedule[m_currentDayValue] = m_day.ToString();
    if (!m_wizard->CoversFollowingDays())
        return;
    // A long fast reaches into the days after it, and those are switched off while keeping their
    // own times. The modulo carries the last day of the week on to the first. A day without a
    // readable entry gets the filler.
    for (int covered = 1; covered <= FastSchedule::CoveredDays(m_day.length); ++covered) {
        QString& day = m_weeklySchedule[(m_currentDayValue + covered) % FastSchedule::DaysInWeek];
        FastSchedule::Entry other = FastSchedule::ParseEntry(day);
        if (other.valid) {
            other.active = false;
            day = other.ToString();
        } else {
            day = FastSchedule::FillerEntry;
        }
    }
}

void IldrunSchedule::SaveScheduleChanges()
{
    if (LocalUser::Instance)
        LocalUser::Instance->SetIldrunSchedule(m_weeklySchedule.join(u'|'));
    if (FitnessLibrary::Instance)
        FitnessLibrary::Instance->SetDirty(true);
    // None of these calls is given the working copy, so the user's schedule has to be stored
    // before them.
    SetScheduledIldrunNotifications();
    if (ScheduledFasts::Instance)
        ScheduledFasts::Instance->InvokeScheduledFasts();
}

// The wizard.

void IldrunSchedule::LoadScheduleWizard()
{
    // The wizard gets the schedule as it stands, and its StartCopy is what RestoreWorkingCopy
    // later returns to.
    m_wizard->Open(m_weeklySchedule, m_currentDayValue);
    RefreshWizardDisplay();
}

void IldrunSchedule::NextWizardStep()
{
    if (!m_wizard->IsShown())
        return;
    // False means that the last step was confirmed: the selected day's entry is copied to the days
    // of the group, and only now is anything saved.
    if (!m_wizard->Advance()) {
        // A copy and not a reference, because the loop writes to the same list.
        const QString entry = m_weeklySchedule.at(m_currentDayValue);
        for (const int day : m_wizard->GroupDays())
            m_weeklySchedule[day] = entry;
        SaveScheduleChanges();
        m_wizard->Close();
        RefreshMainDisplay();
        return;
    }
    if (m_wizard->CurrentStep() == ScheduleWizard::LengthStep) {
        SetUpInlineForFastLength();
    } else if (m_wizard->CurrentStep() == ScheduleWizard::SummaryStep) {
        // The length is taken from the control once more on the way to the summary, cut to whole
        // hours: 16.9 counts as 16.
        m_day.length = int(std::trunc(m_lengthControl->Value()));
        UpdateScheduleString();
    }
    RefreshWizardDisplay();
}

void IldrunSchedule::PrevWizardStep()
{
    if (!m_wizard->IsShown())
        return;
    // There is no step before the first one, so going back from it cancels.
    if (!m_wizard->GoBack()) {
        CancelWizard();
        return;
    }
    if (m_wizard->CurrentStep() == ScheduleWizard::LengthStep)
        SetUpInlineForFastLength();
    RefreshWizardDisplay();
}

void IldrunSchedule::RestoreWorkingCopy()
{
    // A copy without exactly one entry per weekday is ignored, since the rest of the class indexes
    // the list by day.
    if (m_wizard->StartCopy().size() == FastSchedule::DaysInWeek)
        m_weeklySchedule = m_wizard->StartCopy();
}

void IldrunSchedule::CancelWizard()
{
    if (!m_wizard->IsShown())
        return;
    // The copy is restored before the day is parsed again; in the other order m_day would keep the
    // cancelled edits.
    RestoreWorkingCopy();
    UpdateAllCurrentValuesToNewDay();
    m_wizard->Close();
    RefreshMainDisplay();
}

void IldrunSchedule::ChangeSchedType(const QString& type)
{
    if (!m_wizard->SetType(type))
        return;
    // Edits made under the previous type, including following days that were switched off, are
    // dropped before the new type applies. The type may also move the selection to its own first
    // day, so the day is parsed after that.
    RestoreWorkingCopy();
    if (const std::optional<int> day = m_wizard->FirstDay())
        m_currentDayValue = *day;
    UpdateAllCurrentValuesToNewDay();
    if (m_wizard->CurrentStep() == ScheduleWizard::LengthStep)
        SetUpInlineForFastLength();
    RefreshWizardDisplay();
}

void IldrunSchedule::TappedSchedDaySelect()
{
    Manager()->PushListSelectionPopup("Selected Day", DayNames(), m_currentDayValue,
                                      {this, [this](int day) { SchedDaySelectResponse(day); }});
}

void IldrunSchedule::SchedDaySelectResponse(int data)
{
    if (data < 0 || data >= FastSchedule::DaysInWeek)
        return;
    // What was edited for the day chosen before is dropped, so only the newly chosen day carries
    // changes.
    RestoreWorkingCopy();
    m_currentDayValue = data;
    UpdateAllCurrentValuesToNewDay();
    if (m_wizard->CurrentStep() == ScheduleWizard::LengthStep)
        SetUpInlineForFastLength();
    RefreshWizardDisplay();
}

void IldrunSchedule::ChangeStartHour(bool increase)
{
    if (!m_day.valid)
        return;
    // Going back adds one hour less than a full day instead of subtracting, so hour 0 becomes 23
    // and never negative.
    m_day.hour = (m_day.hour + (increase ? 1 : ScheduleDial::HoursInDay - 1)) % ScheduleDial::HoursInDay;
    UpdateScheduleString();
    RefreshWizardDisplay();
}

void IldrunSchedule::ChangeStartMin(bool increase)
{
    if (!m_day.valid)
        return;
    int& minute = m_day.minute;
    constexpr int Step = ScheduleWizard::MinuteStep;
    // The minutes wrap within the hour and leave the hour alone. A typed 57 goes up to 0, and a
    // step down that would pass 0 lands on 55.
    if (increase)
        minute = minute < LastMinute ? minute + Step : 0;
    else
        minute = minute - Step < 0 ? LastMinute : minute - Step;
    UpdateScheduleString();
    RefreshWizardDisplay();
}

void IldrunSchedule::SwapStartAMPM(bool isAM)
{
    if (!m_day.valid)
        return;
    constexpr int HalfDay = ScheduleDial::HoursInDay / 2;
    // Moves the hour by half a day, so 15 becomes 3 for am and 3 becomes 15 for pm. An hour
    // already in the wanted half needs no rewrite.
    if (isAM && m_day.hour >= HalfDay)
        m_day.hour -= HalfDay;
    else if (!isAM && m_day.hour < HalfDay)
        m_day.hour += HalfDay;
    else
        return;
    UpdateScheduleString();
    RefreshWizardDisplay();
}

void IldrunSchedule::StartTimeInput(bool hours)
{
    // Both values are captured by copy below, because the callback runs after this method has
    // returned.
    const int highest = hours ? ScheduleDial::HoursInDay - 1 : MinutesPerHour - 1;
    NumberPopupText* popup = Manager()->PushNumericPopup(hours ? "Set the starting hour." : "Set the starting minutes.",
                                                         true, {this, [this, hours, highest](int value) {
                                                                    // Tested when the answer arrives, as the selected
                                                                    // day may have changed since the popup opened. The
                                                                    // clamp bounds the value itself: 75 minutes would be
                                                                    // stored as 59.
                                                                    if (!m_day.valid)
                                                                        return;
                                                                    (hours ? m_day.hour : m_day.minute) =
                                                                        std::clamp(value, 0, highest);
                                                                    UpdateScheduleString();
                                                                    RefreshWizardDisplay();
                                                                }});
    if (!popup)
        return;
    popup->Min = 0;
    popup->Max = float(highest);
    popup->StartingValue = 0;
}

void IldrunSchedule::SetUpInlineForFastLength()
{
    // The control's own change report would write the day back before anything was chosen.
    const QSignalBlocker quiet(m_lengthControl);
    m_lengthControl->MinValue = 1;
    m_lengthControl->MaxValue = float(m_wizard->LongestLength());
    m_lengthControl->Increment = 1;
    m_lengthControl->StartingValue = float(m_day.length);
    m_lengthControl->SetValue(float(m_day.length));
}

void IldrunSchedule::ChangeFastLength()
{
    // The control can report a change at other times too; only one made at the length step may
    // alter the day.
    if (!m_wizard->IsShown() || m_wizard->CurrentStep() != ScheduleWizard::LengthStep || !m_day.valid)
        return;
    m_day.length = int(std::trunc(m_lengthControl->Value()));
    UpdateScheduleString();
    RefreshWizardDisplay();
}

void IldrunSchedule::RefreshWizardDisplay()
{
    // Filled comes first so that the wizard shows, and the next edit changes, the same completed
    // day. The result stays in m_day until UpdateScheduleString writes it to the working copy.
    m_day = ScheduleWizard::Filled(m_day, DateTime::Now());
    m_wizard->Show(m_day, m_currentDayValue, TwelveHours(), DateTime::Now());
    emit changed();
}
