#pragma once

#include "backend/records/SaveableManager.h"
#include "model/diary/FastLog.h"

/// Holds the user's fasts and answers the questions about their dates. A `day` is a date of the local calendar.
class FastLogManager : public SaveableManager<FastLog> {
public:
    static inline QPointer<FastLogManager> Instance;

    /// When a fast began and when it ended.
    struct Span {
        DateTime start;
        DateTime end;
    };
    using Spans = std::vector<Span>;

    /// The fasts that touch the day.
    std::vector<Ptr> FindLogsForDay(DateTime day) const;
    /// A running fast counts up to now.
    float CalculateFastedHoursForDay(DateTime day) const;
    /// The number of fasts that start within the span, both ends included.
    int FindTotalLogsInDateSpan(DateTime start, DateTime end) const;
    /// `FindTotalLogsInDateSpan` of the spans read before by `SpansByDate`, for many questions in a row: each asks
    /// only of spans in memory.
    static int CountStartsIn(const Spans& spans, DateTime start, DateTime end);
    /// Oldest first; of fasts with one start, only the first.
    std::vector<Ptr> GetAllFastLogsByDate() const;
    /// The spans of `GetAllFastLogsByDate`.
    Spans SpansByDate() const;
    /// Null without fasts.
    Ptr LatestLog() const;
    /// Ends every running fast but the latest.
    void ClearActiveFasts();
    /// Reboots the app at the end of the frame.
    void HoldToRefresh();

    void LoadAllFromServer() override { LoadClassFromServer(false); }
    void RemoveObjectLocally(Ptr fast) override;
    void DeleteObject(Ptr fast) override;
    void ClearAllLocalData() override;

protected:
    void Awake() override;

private:
    void Forget(const Ptr& fast);
};
