/*
 * Turns a weekday's state into the texts and colour tones of its cell, and reports them with a
 * single signal once all are set.
 */
#include "ildrun/schedule/CalendarDayBehavior.h"

#include "common/fasting/FastSchedule.h"
#include "ui/layout/DarkDetector.h"

CalendarDayBehavior::CalendarDayBehavior(int dayOfWeek, QObject* parent)
    : QObject(parent)
    , m_dayLabel(FastSchedule::DayName(dayOfWeek).left(3))
    , m_dayName(FastSchedule::DayName(dayOfWeek))
{
}

QString CalendarDayBehavior::SpokenText() const
{
    return m_dayName + ", " + (m_hours == NoFast ? QString("no fast") : QString("%1 hours").arg(m_hours));
}

void CalendarDayBehavior::UpdateDayAndText(bool selected, bool fastactive, int hour)
{
    m_selected = selected;
    m_hours = hour;
    m_hourText = hour == NoFast ? QString("--") : QString::number(hour);
    if (DarkDetector::IsDarkModeEnabled()) {
        // In dark mode the selected day is marked by its body, with a plain label; in light mode
        // the body stays plain and the label carries the mark. Selection outranks activity in
        // both.
        m_body = selected ? Selected : fastactive ? Active : Inactive;
        m_label = selected ? Plain : fastactive ? Active : Inactive;
    } else {
        m_body = !selected && fastactive ? Active : Plain;
        m_label = selected ? Selected : fastactive ? Active : Inactive;
    }
    emit changed();
}
