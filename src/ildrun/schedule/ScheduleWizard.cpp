/*
 * Holds the wizard's page, the chosen type of days and a copy of the week, and turns the planned
 * day into page texts. `Open` resets page and type; `Advance` and `GoBack` then move within the
 * page bounds. A change of type leaves the texts made for the planned day as they were, so `Show`
 * has to run again after it.
 */
#include "ildrun/schedule/ScheduleWizard.h"

#include "ui/layout/DisplayDateTime.h"

namespace {

constexpr int HoursADay = 24;
constexpr int MinutesAnHour = 60;
/// Between the hour and the minute of the start as one text.
constexpr char StartGap[] = "     ";

QString WizardClock(int hour, int minute, bool twelveHours)
{
    const DateTime time = DateTime::Today().AddHours(hour).AddMinutes(minute);
    QString text = DisplayDateTime::DateTimeToClockFormat(time, ":", false);
    if (twelveHours)
        text += DisplayDateTime::CheckAMPM(time.Hour());
    return text;
}

} // namespace

void ScheduleWizard::Open(const QStringList& schedule, int day)
{
    m_startCopy = schedule;
    m_openedDay = day;
    m_step = TypeStep;
    m_type = OneDay;
    m_shown = true;
    emit changed();
}

void ScheduleWizard::Close()
{
    m_shown = false;
    emit changed();
}

bool ScheduleWizard::Advance()
{
    // A refused step changes nothing and emits nothing; the caller learns of it only from the
    // result.
    if (m_step >= SummaryStep)
        return false;
    ++m_step;
    emit changed();
    return true;
}

bool ScheduleWizard::GoBack()
{
    if (m_step <= TypeStep)
        return false;
    --m_step;
    emit changed();
    return true;
}

bool ScheduleWizard::SetType(const QString& type)
{
    if (type != OneDay && type != Weekdays && type != Weekends && type != EveryDay)
        return false;
    m_type = type;
    emit changed();
    return true;
}

// One day also gives none until `Open` has set the opened day.
std::optional<int> ScheduleWizard::FirstDay() const
{
    if (m_type == Weekdays)
        return int(DayOfWeek::Monday);
    if (m_type == Weekends)
        return int(DayOfWeek::Sunday);
    if (m_type == OneDay)
        return m_openedDay;
    return std::nullopt;
}

QList<int> ScheduleWizard::GroupDays() const
{
    if (m_type == Weekdays)
        return {1, 2, 3, 4, 5};
    if (m_type == Weekends)
        return {0, 6};
    if (m_type == EveryDay)
        return {0, 1, 2, 3, 4, 5, 6};
    return {};
}

int ScheduleWizard::LongestLength() const
{
    return m_type == OneDay ? FastSchedule::LongestFast : LongestGroupFast;
}

FastSchedule::Entry ScheduleWizard::Filled(const FastSchedule::Entry& day, DateTime now)
{
    if (day.valid)
        return day;
    return {.valid = true, .hour = now.Hour(), .minute = 0, .length = DefaultLength, .active = true};
}

void ScheduleWizard::Show(const FastSchedule::Entry& day, int dayOfWeek, bool twelveHours, DateTime now)
{
    // Before the first `Open` there is no opened day, so the shown weekday stands in.
    m_oneDayText = FastSchedule::DayName(m_openedDay.value_or(dayOfWeek));
    if (m_type == OneDay) {
        m_dayText = FastSchedule::DayName(dayOfWeek);
        m_summaryDateText = "(" + DisplayDateTime::DateToCalendarFormat(now, false, false) + ")";
    } else {
        m_dayText = m_type;
        m_summaryDateText.clear();
    }
    const int hour = day.hour;
    const int minute = day.minute;
    m_length = day.length;
    // Counted in minutes from the start day's midnight, so it may pass 24 hours. A start of 20:30
    // with 16 hours gives 1230 + 960 = 2190; below, 2190 / 60 % 24 = 12 and 2190 % 60 = 30, so the
    // end reads 12:30.
    const int endMinutes = hour * MinutesAnHour + minute + m_length * MinutesAnHour;

    const QStringList fields =
        DisplayDateTime::DateTimeClockFields(DateTime::Today().AddHours(hour).AddMinutes(minute), false);
    m_hourText = fields.value(0);
    m_minuteText = fields.value(1);
    m_fastStartTimeText = m_hourText + StartGap + m_minuteText;
    const bool am = DisplayDateTime::CheckAMPM(hour) == u"am";
    // On a 24-hour clock both flags stay false.
    m_amStrong = twelveHours && am;
    m_pmStrong = twelveHours && !am;

    m_startText = WizardClock(hour, minute, twelveHours);
    m_endText = WizardClock(endMinutes / MinutesAnHour % HoursADay, endMinutes % MinutesAnHour, twelveHours);
    // Exactly 24 hours still reads "Fast"; 30 hours give "1 Days, 6 Hours".
    m_extendedLabel = m_length <= HoursADay
                          ? QString("Fast")
                          : QString("%1 Days, %2 Hours").arg(m_length / HoursADay).arg(m_length % HoursADay);
    emit changed();
}

QString ScheduleWizard::LengthCaption() const
{
    return m_length <= HoursADay ? QString("hour fast") : "hours, " + m_extendedLabel;
}
