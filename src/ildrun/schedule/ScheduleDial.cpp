#include "ildrun/schedule/ScheduleDial.h"

#include <QtMath>

namespace {

constexpr double DegreesPerHour = 360.0 / ScheduleDial::HoursInDay;
/// The handles sit a little inside the fast's arc, so that both stay apart on the shortest fast.
constexpr double HandleInset = 4;

int WrappedHour(int hour)
{
    return (hour % ScheduleDial::HoursInDay + ScheduleDial::HoursInDay) % ScheduleDial::HoursInDay;
}

} // namespace

QPointF ScheduleDial::HourMarkPosition(int index)
{
    const double angle = qDegreesToRadians((index + 1) * DegreesPerHour);
    return {std::sin(angle), -std::cos(angle)};
}

int ScheduleDial::NearestHour(QPointF point)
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
    return WrappedHour(nearest + 1);
}

FastSchedule::Entry ScheduleDial::Dragged(FastSchedule::Entry day, bool add, int touchedHour)
{
    if (!day.valid)
        return day;
    const int h = WrappedHour(touchedHour);
    const int s0 = day.hour;
    const int l0 = day.length;
    constexpr int LastHour = HoursInDay - 1;
    // A pointer that skipped marks between two frames is caught up with on the following ones, one hour a step, and
    // never drags the other end along.
    if (add) {
        const int end = WrappedHour(s0 + l0);
        if (h == end)
            return day;
        if (end == 0 && h == LastHour)
            day.length = std::max(l0 - 1, 1);
        else if (end == LastHour && h == 0)
            day.length = std::min(l0 + 1, LongestDragged);
        else
            day.length = std::clamp(h > end ? l0 + 1 : l0 - 1, 1, LongestDragged);
    } else {
        if (h == s0)
            return day;
        int length = 0;
        if (s0 == 0 && h == LastHour)
            length = l0 + 1;
        else if (s0 == LastHour && h == 0)
            length = l0 - 1;
        else
            length = h < s0 ? l0 + 1 : l0 - 1;
        day.length = std::clamp(length, 1, LongestDragged);
        // The start moves as far as the length changed, so the end stays where it was.
        day.hour = WrappedHour(s0 + l0 - day.length);
    }
    return day;
}

void ScheduleDial::Show(const FastSchedule::Entry& day)
{
    const int s = day.hour % HoursInDay;
    const int l = day.length;
    m_allDayShown = day.valid && l <= HoursInDay;
    m_allDayOn = day.valid && l == HoursInDay;
    m_handlesShown = day.valid && day.active && l < HoursInDay;

    m_hourMarks.clear();
    if (!day.valid) {
        m_ringStartAngle = m_ringSweep = m_startHandleAngle = m_endHandleAngle = 0;
        for (int index = 0; index < HourMarkCount; ++index)
            m_hourMarks.append((index + 1) % 3 == 0 ? Third : Unmarked);
        emit changed();
        return;
    }
    m_ringStartAngle = s * DegreesPerHour;
    m_ringSweep = std::min(l, HoursInDay) * DegreesPerHour;
    const int end = s + l > HoursInDay ? s + l - HoursInDay : s + l;
    m_endHandleAngle = end * DegreesPerHour - HandleInset;
    m_startHandleAngle = s * DegreesPerHour + HandleInset;

    const int markEnd = s + l > HoursInDay ? s + l - HoursInDay : s + l;
    for (int index = 0; index < HourMarkCount; ++index) {
        const int h = index + 1;
        // A fast of a day or more fills the whole dial, as its ring does.
        const bool inside = l >= HoursInDay || (s < markEnd ? s <= h && h <= markEnd : h >= s || h <= markEnd);
        m_hourMarks.append(inside ? Inside : h % 3 == 0 ? Third : Unmarked);
    }
    emit changed();
}
