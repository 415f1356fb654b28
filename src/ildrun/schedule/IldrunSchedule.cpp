#include "ildrun/schedule/IldrunSchedule.h"

#include "backend/services/FitnessLibrary.h"
#include "common/fasting/FastSchedule.h"
#include "common/fasting/ScheduledFasts.h"
#include "engine/Waits.h"
#include "ildrun/navigation/IldrunToolbar.h"
#include "ildrun/schedule/CalendarDayBehavior.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/numbers/InlineNumericUpDown.h"
#include "ui/layout/DarkDetector.h"
#include "ui/layout/DisplayDateTime.h"

#include <QtMath>

namespace {

constexpr int DefaultLength = 16;
constexpr int AllDay = 24;
constexpr int LongestGroupFast = 24;
constexpr double DegreesPerHour = 360.0 / 24;
/// The handles sit a little inside the fast's arc, so that both stay apart on the shortest fast.
constexpr double HandleInset = 4;
constexpr char ClockColon[] = ":";
constexpr char WizardColon[] = "     ";

QStringList DayNames()
{
    QStringList names;
    for (int day = 0; day < FastSchedule::DaysInWeek; ++day)
        names.append(FastSchedule::DayName(day));
    return names;
}

bool TwelveHours()
{
    return LocalUser::Instance && LocalUser::Instance->TwelveHourFormat();
}

} // namespace

void IldrunSchedule::SetScheduledIldrunNotifications()
{
    FastSchedule::SetScheduledIldrunNotifications();
}

QPointF IldrunSchedule::HourMarkPosition(int index)
{
    const double angle = qDegreesToRadians((index + 1) * DegreesPerHour);
    return {std::sin(angle), -std::cos(angle)};
}

int IldrunSchedule::NearestHour(QPointF point)
{
    int nearest = 0;
    double best = std::numeric_limits<double>::max();
    for (int index = 0; index < HourMarkCount; ++index) {
        const QPointF mark = HourMarkPosition(index);
        const double distance = std::hypot(mark.x() - point.x(), mark.y() - point.y());
        if (distance < best) {
            best = distance;
            nearest = index;
        }
    }
    return (nearest + 1) % 24;
}

void IldrunSchedule::Awake()
{
    UIState::Awake();
    for (int day = 0; day < FastSchedule::DaysInWeek; ++day)
        m_calendarDays.append(new CalendarDayBehavior(day, this));
    m_lengthControl = Create<InlineNumericUpDown>(this, 1, FastSchedule::LongestFast, DefaultLength);
    connect(m_lengthControl, &InlineNumericUpDown::valueChanged, this, [this] { ChangeFastLength(); });
    // The week strip colours its cells for the light or the dark look.
    connect(new DarkDetector(this), &DarkDetector::changed, this, [this] {
        if (HasStarted())
            RefreshMainDisplay();
    });
}

void IldrunSchedule::Start()
{
    UIState::Start();
    m_weeklySchedule = FastSchedule::UserSchedule();
    m_currentDayValue = int(DateTime::Now().DayOfWeek());
    UpdateAllCurrentValuesToNewDay();
    RefreshMainDisplay();
}

bool IldrunSchedule::HandleBackKey()
{
    if (!m_wizardShown)
        return false;
    PrevWizardStep();
    return true;
}

bool IldrunSchedule::IsSwitchToDietsShown() const
{
    return IldrunToolbar::Instance && !IldrunToolbar::Instance->IsOwnEdition();
}

QString IldrunSchedule::CurrentDayText() const
{
    return FastSchedule::DayName(m_currentDayValue);
}

bool IldrunSchedule::HasEmptyValue() const
{
    return m_currentStartHourValue == -1 || m_currentStartMinValue == -1 || m_currentFastLengthValue == -1;
}

bool IldrunSchedule::IsEmptyDay() const
{
    return HasEmptyValue();
}

QString IldrunSchedule::OneDayText() const
{
    return FastSchedule::DayName(m_savedDayValue < 0 ? m_currentDayValue : m_savedDayValue);
}

// The week strip and the selected day.

void IldrunSchedule::CalendarDaySelect(int dayOfWeek)
{
    if (dayOfWeek < 0 || dayOfWeek >= FastSchedule::DaysInWeek)
        return;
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
    m_currentDayValue =
        (m_currentDayValue + (moveForward ? 1 : FastSchedule::DaysInWeek - 1)) % FastSchedule::DaysInWeek;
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
    if (response == 2)
        ClearSchedule();
    else if (response == 3)
        LoadScheduleWizard();
}

void IldrunSchedule::SetDayActiveOrInactive()
{
    if (HasEmptyValue())
        return;
    if (!m_currentFastActive) {
        for (int day = 0; day < FastSchedule::DaysInWeek; ++day) {
            const FastSchedule::Entry entry = FastSchedule::ParseEntry(m_weeklySchedule.at(day));
            if (day != m_currentDayValue && entry.valid && entry.length >= 25
                && FastSchedule::CheckForOverlap(entry.length, day, m_currentDayValue)) {
                Manager()->ShowMessage("Sorry, you have an overlapping fast on this day. You'll need to set that "
                                       "overlapping fast with a shorter fast length before you can set this one as "
                                       "active.",
                                       "OK", "Overlapping Fast");
                return;
            }
        }
    }
    m_currentFastActive = !m_currentFastActive;
    UpdateScheduleString();
    SaveScheduleChanges();
    RefreshMainDisplay();
}

void IldrunSchedule::AllDayButtonTapped()
{
    if (HasEmptyValue())
        return;
    if (m_currentFastLengthValue == AllDay)
        m_currentFastLengthValue = 8;
    else if (m_currentFastLengthValue < AllDay)
        m_currentFastLengthValue = AllDay;
    UpdateScheduleString();
    SaveScheduleChanges();
    RefreshMainDisplay();
}

void IldrunSchedule::ClearSchedule()
{
    m_weeklySchedule[m_currentDayValue] = FastSchedule::EmptyDay;
    SaveScheduleChanges();
    UpdateAllCurrentValuesToNewDay();
    RefreshMainDisplay();
}

void IldrunSchedule::SwitchToVormacks()
{
    if (IldrunToolbar::Instance)
        IldrunToolbar::Instance->SwitchToVormacks();
}

void IldrunSchedule::SwitchToDiets()
{
    if (IldrunToolbar::Instance)
        IldrunToolbar::Instance->SwitchToDiets();
}

// The handles.

void IldrunSchedule::ChangeClockHourTapped(bool add)
{
    if (!m_handlesShown)
        return;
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
    Set(m_pointerDown, false);
}

Routine IldrunSchedule::HoldingAddMinusHourButton(bool add)
{
    co_await NextFrame();
    while (m_pointerDown) {
        AdjustTowards(add, NearestHour(m_pointer));
        co_await NextFrame();
    }
    UpdateScheduleString();
    SaveScheduleChanges();
    RefreshMainDisplay();
}

void IldrunSchedule::AdjustTowards(bool add, int touchedHour)
{
    if (HasEmptyValue())
        return;
    const int h = touchedHour % 24;
    const int s0 = m_currentStartHourValue;
    const int l0 = m_currentFastLengthValue;
    int start = s0;
    int length = l0;
    // Each handle moves only its own end of the fast, by one hour a step: a pointer that skipped marks between two
    // frames is caught up with on the following ones, and never drags the other end along.
    if (add) {
        const int end = s0 + l0 >= 24 ? s0 + l0 - 24 : s0 + l0;
        if (h == end)
            return;
        if (end == 0 && h == 23)
            length = std::max(l0 - 1, 1);
        else if (end == 23 && h == 0)
            length = std::min(l0 + 1, 23);
        else
            length = std::clamp(h > end ? l0 + 1 : l0 - 1, 1, 23);
    } else {
        if (h == s0)
            return;
        if (s0 == 0 && h == 23)
            length = l0 + 1;
        else if (s0 == 23 && h == 0)
            length = l0 - 1;
        else
            length = h < s0 ? l0 + 1 : l0 - 1;
        length = std::clamp(length, 1, 23);
        // The start moves as far as the length changed, so the end stays where it was.
        start = ((s0 + l0 - length) % 24 + 24) % 24;
    }
    m_currentStartHourValue = start;
    m_currentFastLengthValue = length;
    RefreshMainDisplay();
}

// Loading, showing and storing.

void IldrunSchedule::UpdateAllCurrentValuesToNewDay()
{
    // A missing or damaged entry reads as an empty day.
    const FastSchedule::Entry entry = FastSchedule::ParseEntry(m_weeklySchedule.value(m_currentDayValue));
    m_currentStartHourValue = entry.valid ? entry.hour % 24 : -1;
    m_currentStartMinValue = entry.valid ? entry.minute : -1;
    m_currentFastLengthValue = entry.valid ? entry.length : -1;
    m_currentFastActive = !entry.valid || entry.active;
}

QString IldrunSchedule::ClockText(int hour, int minute, const QString& colon, const QString& suffixSpace) const
{
    const DateTime time = DateTime::Today().AddHours(hour).AddMinutes(minute);
    QString text = DisplayDateTime::DateTimeToClockFormat(time, colon, false);
    if (TwelveHours())
        text += suffixSpace + DisplayDateTime::CheckAMPM(time.Hour());
    return text;
}

void IldrunSchedule::RefreshMainDisplay()
{
    m_welcomeShown =
        LocalUser::Instance && LocalUser::Instance->IldrunSchedule() == QLatin1String(FastSchedule::EmptySchedule);
    const bool empty = HasEmptyValue();
    if (empty) {
        m_startText = m_endText = "--:--";
        m_totalText = "--";
        m_activeButtonShown = false;
    } else {
        const int endMinutes = m_currentStartHourValue * 60 + m_currentStartMinValue + m_currentFastLengthValue * 60;
        m_startText = ClockText(m_currentStartHourValue, m_currentStartMinValue, ClockColon, " ");
        m_endText = ClockText(endMinutes / 60 % 24, endMinutes % 60, ClockColon, " ");
        m_totalText = QString::number(m_currentFastLengthValue);
        m_activeButtonShown = true;
    }
    ChangeClockDisplay(!empty);

    for (int day = 0; day < FastSchedule::DaysInWeek; ++day) {
        const FastSchedule::Entry entry = FastSchedule::ParseEntry(m_weeklySchedule.value(day));
        m_calendarDays[day]->UpdateDayAndText(day == m_currentDayValue, !entry.valid || entry.active,
                                              entry.valid ? entry.length : -1);
    }
    emit changed();
}

void IldrunSchedule::ChangeClockDisplay(bool notBlank)
{
    const int s = m_currentStartHourValue;
    const int l = m_currentFastLengthValue;
    m_allDayShown = notBlank && l <= AllDay;
    m_allDayOn = notBlank && l == AllDay;
    m_handlesShown = notBlank && m_currentFastActive && l < AllDay;

    m_hourMarks.clear();
    if (!notBlank) {
        m_ringStartAngle = m_ringSweep = m_startHandleAngle = m_endHandleAngle = 0;
        for (int index = 0; index < HourMarkCount; ++index)
            m_hourMarks.append((index + 1) % 3 == 0 ? "third" : "none");
        emit changed();
        return;
    }
    m_ringStartAngle = s * DegreesPerHour;
    m_ringSweep = std::min(l, 24) * DegreesPerHour;
    const int end = s + l > 24 ? s + l - 24 : s + l;
    m_endHandleAngle = end * DegreesPerHour - HandleInset;
    m_startHandleAngle = s * DegreesPerHour + HandleInset;

    const int markEnd = s + l >= 25 ? s + l - 24 : s + l;
    for (int index = 0; index < HourMarkCount; ++index) {
        const int h = index + 1;
        // A fast of a day or more fills the whole dial, as its ring does.
        const bool inside = l >= 24 || (s < markEnd ? s <= h && h <= markEnd : h >= s || h <= markEnd);
        m_hourMarks.append(inside ? "inside" : h % 3 == 0 ? "third" : "none");
    }
    emit changed();
}

void IldrunSchedule::UpdateScheduleString()
{
    if (HasEmptyValue())
        return;
    FastSchedule::Entry entry{.valid = true,
                              .hour = m_currentStartHourValue,
                              .minute = m_currentStartMinValue,
                              .length = m_currentFastLengthValue,
                              .active = m_currentFastActive};
    m_weeklySchedule[m_currentDayValue] = entry.ToString();
    if (m_wizardSchedType != OneDay || m_currentFastLengthValue < 25)
        return;
    for (int covered = 1; covered <= FastSchedule::CoveredDays(m_currentFastLengthValue); ++covered) {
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
    SetScheduledIldrunNotifications();
    if (ScheduledFasts::Instance)
        ScheduledFasts::Instance->InvokeScheduledFasts();
}

// The wizard.

void IldrunSchedule::TakeSavedValues()
{
    m_savedStartHourValue = m_currentStartHourValue;
    m_savedStartMinValue = m_currentStartMinValue;
    m_savedFastLengthValue = m_currentFastLengthValue;
}

void IldrunSchedule::LoadScheduleWizard()
{
    TakeSavedValues();
    m_savedDayValue = m_currentDayValue;
    m_wizardStartCopy = m_weeklySchedule;
    m_currentWizardStep = 1;
    m_wizardSchedType = OneDay;
    m_wizardShown = true;
    RefreshWizardDisplay();
}

void IldrunSchedule::NextWizardStep()
{
    if (!m_wizardShown)
        return;
    if (m_currentWizardStep >= 4) {
        const QString entry = m_weeklySchedule.at(m_currentDayValue);
        QList<int> days;
        if (m_wizardSchedType == Weekdays)
            days = {1, 2, 3, 4, 5};
        else if (m_wizardSchedType == Weekends)
            days = {0, 6};
        else if (m_wizardSchedType == EveryDay)
            days = {0, 1, 2, 3, 4, 5, 6};
        for (const int day : days)
            m_weeklySchedule[day] = entry;
        SaveScheduleChanges();
        m_wizardShown = false;
        RefreshMainDisplay();
        return;
    }
    ++m_currentWizardStep;
    if (m_currentWizardStep == 3) {
        SetUpInlineForFastLength();
    } else if (m_currentWizardStep == 4) {
        m_currentFastLengthValue = int(std::trunc(m_lengthControl->Value()));
        UpdateScheduleString();
    }
    RefreshWizardDisplay();
}

void IldrunSchedule::PrevWizardStep()
{
    if (!m_wizardShown)
        return;
    if (m_currentWizardStep <= 1) {
        CancelWizard();
        return;
    }
    --m_currentWizardStep;
    if (m_currentWizardStep == 3)
        SetUpInlineForFastLength();
    RefreshWizardDisplay();
}

void IldrunSchedule::RestoreWorkingCopy()
{
    if (m_wizardStartCopy.size() == FastSchedule::DaysInWeek)
        m_weeklySchedule = m_wizardStartCopy;
}

void IldrunSchedule::CancelWizard()
{
    if (!m_wizardShown)
        return;
    RestoreWorkingCopy();
    UpdateAllCurrentValuesToNewDay();
    m_wizardShown = false;
    RefreshMainDisplay();
}

void IldrunSchedule::ChangeSchedType(const QString& type)
{
    if (type != OneDay && type != Weekdays && type != Weekends && type != EveryDay)
        return;
    RestoreWorkingCopy();
    m_wizardSchedType = type;
    if (type == Weekdays)
        m_currentDayValue = 1;
    else if (type == Weekends)
        m_currentDayValue = 0;
    else if (type == OneDay)
        m_currentDayValue = m_savedDayValue;
    UpdateAllCurrentValuesToNewDay();
    TakeSavedValues();
    if (m_currentWizardStep == 3)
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
    RestoreWorkingCopy();
    m_currentDayValue = data;
    UpdateAllCurrentValuesToNewDay();
    TakeSavedValues();
    if (m_currentWizardStep == 3)
        SetUpInlineForFastLength();
    RefreshWizardDisplay();
}

void IldrunSchedule::ChangeStartHour(bool increase)
{
    if (HasEmptyValue())
        return;
    m_currentStartHourValue = (m_currentStartHourValue + (increase ? 1 : 23)) % 24;
    UpdateScheduleString();
    RefreshWizardDisplay();
}

void IldrunSchedule::ChangeStartMin(bool increase)
{
    if (HasEmptyValue())
        return;
    int& minute = m_currentStartMinValue;
    if (increase)
        minute = minute < 55 ? minute + 5 : 0;
    else
        minute = minute - 5 < 0 ? 55 : minute - 5;
    UpdateScheduleString();
    RefreshWizardDisplay();
}

void IldrunSchedule::SwapStartAMPM(bool isAM)
{
    if (HasEmptyValue())
        return;
    if (isAM && m_currentStartHourValue >= 12)
        m_currentStartHourValue -= 12;
    else if (!isAM && m_currentStartHourValue < 12)
        m_currentStartHourValue += 12;
    else
        return;
    UpdateScheduleString();
    RefreshWizardDisplay();
}

void IldrunSchedule::StartTimeInput(bool hours)
{
    NumberPopupText* popup =
        Manager()->PushNumericPopup(hours ? "Set the starting hour." : "Set the starting minutes.", true,
                                    {this, [this, hours](int value) {
                                         if (HasEmptyValue())
                                             return;
                                         if (hours)
                                             m_currentStartHourValue = std::clamp(value, 0, 23);
                                         else
                                             m_currentStartMinValue = std::clamp(value, 0, 59);
                                         UpdateScheduleString();
                                         RefreshWizardDisplay();
                                     }});
    if (!popup)
        return;
    popup->Min = 0;
    popup->Max = hours ? 23 : 59;
    popup->StartingValue = 0;
}

void IldrunSchedule::SetUpInlineForFastLength()
{
    // The control's own change report would write the day back before anything was chosen.
    const QSignalBlocker quiet(m_lengthControl);
    m_lengthControl->MinValue = 1;
    m_lengthControl->MaxValue = m_wizardSchedType == OneDay ? FastSchedule::LongestFast : LongestGroupFast;
    m_lengthControl->Increment = 1;
    m_lengthControl->StartingValue = float(m_currentFastLengthValue);
    m_lengthControl->SetValue(float(m_currentFastLengthValue));
}

void IldrunSchedule::ChangeFastLength()
{
    if (!m_wizardShown || m_currentWizardStep != 3 || HasEmptyValue())
        return;
    m_currentFastLengthValue = int(std::trunc(m_lengthControl->Value()));
    UpdateScheduleString();
    RefreshWizardDisplay();
}

void IldrunSchedule::RefreshWizardDisplay()
{
    if (m_wizardSchedType == OneDay) {
        m_wizardDayText = CurrentDayText();
        m_summaryDateText = "(" + DisplayDateTime::DateToCalendarFormat(DateTime::Now(), false, false) + ")";
    } else {
        m_wizardDayText = m_wizardSchedType;
        m_summaryDateText.clear();
    }
    if (HasEmptyValue()) {
        m_currentStartHourValue = DateTime::Now().Hour();
        m_currentStartMinValue = 0;
        m_currentFastLengthValue = DefaultLength;
    }
    const int hour = m_currentStartHourValue;
    const int minute = m_currentStartMinValue;
    const int endMinutes = hour * 60 + minute + m_currentFastLengthValue * 60;

    const DateTime start = DateTime::Today().AddHours(hour).AddMinutes(minute);
    m_fastStartTimeText = DisplayDateTime::DateTimeToClockFormat(start, WizardColon, false);
    const QStringList fields = m_fastStartTimeText.split(WizardColon);
    m_wizardHourText = fields.value(0);
    m_wizardMinuteText = fields.value(1);
    const bool twelve = TwelveHours();
    const bool am = DisplayDateTime::CheckAMPM(hour) == u"am";
    m_amStrong = twelve && am;
    m_pmStrong = twelve && !am;

    m_wizardStartText = ClockText(hour, minute, ClockColon, "");
    m_wizardEndText = ClockText(endMinutes / 60 % 24, endMinutes % 60, ClockColon, "");
    const int length = m_currentFastLengthValue;
    m_extendedLabel = length <= 24 ? QString("Fast") : QString("%1 Days, %2 Hours").arg(length / 24).arg(length % 24);
    emit changed();
}

QString IldrunSchedule::LengthCaption() const
{
    return m_currentFastLengthValue <= 24 ? QString("hour fast") : "hours, " + m_extendedLabel;
}
