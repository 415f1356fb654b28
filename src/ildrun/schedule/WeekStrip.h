#pragma once

#include "ildrun/schedule/CalendarDayBehavior.h"

#include <QQmlListProperty>

/// The schedule's week strip: seven weekday cells from Sunday, each showing its day's fast, one of them selected.
class WeekStrip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QQmlListProperty<CalendarDayBehavior> calendarDays READ CalendarDays CONSTANT)
public:
    explicit WeekStrip(QObject* parent = nullptr);

    /// Redraws every cell from the week's seven entries; a missing or damaged entry is a day without a fast.
    void Show(const QStringList& schedule, int selectedDay);
    /// The day before or after, round the week.
    static int Neighbour(int dayOfWeek, bool forward);

    QQmlListProperty<CalendarDayBehavior> CalendarDays() { return {this, &m_cells}; }
    CalendarDayBehavior* CalendarDay(int dayOfWeek) const { return m_cells.value(dayOfWeek); }

private:
    QList<CalendarDayBehavior*> m_cells;
};
