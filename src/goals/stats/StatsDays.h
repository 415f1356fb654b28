#pragma once

#include "goals/stats/StatsReport.h"
#include "model/diary/DayLog.h"

class QObject;

/// What the progress report reads of each day log, worked out once a log and kept while nothing that it is read from
/// can have changed: no record's fields, no day log, food or fast come or gone, and the same time zone. The longest
/// range reads ninety logs of a dozen entries each, and every entry's food.
class StatsDays {
public:
    /// What the report reads of a log of the diary: it counts as fasted when a fast began on its date or the day
    /// before.
    static StatsReport::Day Of(const DayLogPtr& log);
    /// What the report reads of a log, worked out now.
    static StatsReport::Day Read(const DayLog& log, bool fasted);
    /// `Of` would give the log's figures as they were worked out before.
    static bool Holds(const DayLogPtr& log);

    /// Works out the logs of the longest range and of the 30 days ahead.
    static void GatherAhead();
    /// `GatherAhead` a slice a frame, while `owner` lasts, unless it is under way already. It stops short when what
    /// the logs are read from changed between two slices, and counts as gathered only once it went through them all.
    static void GatherAheadInSlices(QObject& owner);
    /// Nothing that they were gathered from changed since the last `GatherAhead`.
    static bool Gathered();
};
