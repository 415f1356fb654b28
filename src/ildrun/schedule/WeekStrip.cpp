/*
 * Keeps one cell per weekday, indexed by day number, and refreshes them all from the schedule's
 * entries.
 */
#include "ildrun/schedule/WeekStrip.h"

#include "common/fasting/FastSchedule.h"

WeekStrip::WeekStrip(QObject* parent)
    : QObject(parent)
{
    for (int day = 0; day < FastSchedule::DaysInWeek; ++day)
        m_cells.append(new CalendarDayBehavior(day, this));
}

void WeekStrip::Show(const QStringList& schedule, int selectedDay)
{
    for (int day = 0; day < FastSchedule::DaysInWeek; ++day) {
        const FastSchedule::Entry entry = FastSchedule::ParseEntry(schedule.value(day));
        // A day without a fast passes as active, so only a planned, switched-off fast yields
        // false.
        m_cells[day]->UpdateDayAndText(day == selectedDay, !entry.valid || entry.active,
                                       entry.valid ? entry.length : CalendarDayBehavior::NoFast);
    }
}

int WeekStrip::Neighbour(int dayOfWeek, bool forward)
{
    // Going back adds six, which keeps the remainder from turning negative: day 0 leads to 6.
    return (dayOfWeek + (forward ? 1 : FastSchedule::DaysInWeek - 1)) % FastSchedule::DaysInWeek;
}
