#pragma once

#include "common/fasting/FastSchedule.h"

#include <QObject>
#include <QPointF>
#include <QtQml/qqml.h>

/// The schedule's 24-hour dial for one day's fast: the arc of its hours, a handle at each end, the hour marks, and
/// whether the all-day switch applies. Angles are in degrees, clockwise from midnight at the top.
class ScheduleDial : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool handlesShown READ AreHandlesShown NOTIFY changed)
    Q_PROPERTY(bool ringShown READ IsRingShown NOTIFY changed)
    Q_PROPERTY(double ringStartAngle READ RingStartAngle NOTIFY changed)
    Q_PROPERTY(double ringSweep READ RingSweep NOTIFY changed)
    Q_PROPERTY(double startHandleAngle READ StartHandleAngle NOTIFY changed)
    Q_PROPERTY(double endHandleAngle READ EndHandleAngle NOTIFY changed)
    Q_PROPERTY(QStringList hourMarks READ HourMarks NOTIFY changed)
    Q_PROPERTY(bool allDayShown READ IsAllDayShown NOTIFY changed)
    Q_PROPERTY(bool allDayOn READ IsAllDayOn NOTIFY changed)
public:
    static constexpr int HoursInDay = 24;
    static constexpr int HourMarkCount = HoursInDay;
    /// The longest fast the handles make: one hour short of the whole dial.
    static constexpr int LongestDragged = HoursInDay - 1;
    // How an hour mark is drawn.
    static inline const QString Inside = "inside", Third = "third", Unmarked = "none";

    using QObject::QObject;

    /// Where hour mark `index` (hour index + 1) lies on a dial of radius 1 about its centre, y pointing down.
    static QPointF HourMarkPosition(int index);
    /// The hour of the mark nearest to a point on the dial; 24 is 0.
    static int NearestHour(QPointF point);
    /// One step of a drag: the end handle (`add`) or the start handle goes one hour towards the touched hour (0..23).
    /// Each handle moves only its own end of the fast, and the fast stays between 1 and 23 hours.
    static FastSchedule::Entry Dragged(FastSchedule::Entry day, bool add, int touchedHour);

    /// Draws this day; an invalid entry leaves the dial blank.
    void Show(const FastSchedule::Entry& day);

    bool AreHandlesShown() const { return m_handlesShown; }
    bool IsRingShown() const { return m_ringSweep > 0; }
    double RingStartAngle() const { return m_ringStartAngle; }
    double RingSweep() const { return m_ringSweep; }
    double StartHandleAngle() const { return m_startHandleAngle; }
    double EndHandleAngle() const { return m_endHandleAngle; }
    /// For each mark: `Inside` the fast, `Third` for every third hour, else `Unmarked`.
    const QStringList& HourMarks() const { return m_hourMarks; }
    /// The all-day switch is offered for a fast of a day or less, and is on for exactly a day.
    bool IsAllDayShown() const { return m_allDayShown; }
    bool IsAllDayOn() const { return m_allDayOn; }

signals:
    void changed();

private:
    bool m_handlesShown = false;
    bool m_allDayShown = false;
    bool m_allDayOn = false;
    double m_ringStartAngle = 0;
    double m_ringSweep = 0;
    double m_startHandleAngle = 0;
    double m_endHandleAngle = 0;
    QStringList m_hourMarks;
};
