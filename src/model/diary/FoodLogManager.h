#pragma once

#include "backend/records/SaveableManager.h"
#include "model/diary/DayLog.h"
#include "model/diary/RecentFoods.h"

#include <map>

/// Holds the day logs, one for each date, and knows the diary's first and latest day. Only a date's day counts: never
/// its time or its zone.
///
/// A start reads just the last month in full. Older files are known by their dates and opened when first asked for.
class FoodLogManager : public SaveableManager<DayLog> {
    Q_OBJECT
public:
    using Logs = std::vector<Ptr>;

    static inline QPointer<FoodLogManager> Instance;

    /// The date of day 1.
    DateTime FirstDay() const;
    int DayNumber(DateTime date) const { return (date.Date() - FirstDay()).Days() + 1; }
    DateTime DateOfDay(int day) const { return FirstDay().AddDays(day - 1.0); }
    /// Asks the backend for the first day.
    void SetFirstDay();
    void ResetFirstDay();

    // The logs below may be null.
    Ptr LatestLog();
    Ptr GetLog(DateTime date);
    Ptr GetLog(int day) { return GetLog(DateOfDay(day)); }
    bool HasDay(DateTime date) { return GetLog(date) != nullptr; }
    /// Until `LoadExtendedDays`, only the last month, the first and the latest day are known by their numbers.
    bool HasDay(int day);
    int GetLogCount() const { return int(m_calendar.size()); }

    /// The date's log, made when there is none. A new one is held only with `registerImmediate`.
    Ptr CreateLog(DateTime date, bool registerImmediate);
    Ptr CreateLog(int day, bool registerImmediate);
    /// Gives a held log another date, which no log of the device has; false, and nothing changes, when one has. Ask
    /// the backend first about a date that `MayBeOnServerOnly`.
    bool MoveLog(const Ptr& log, DateTime date);

    // Oldest first, both ends included.
    Logs GetLogsInRange(int startDay, int stopDay);
    Logs GetLogsInRange(DateTime lowestDate, DateTime highestDate);
    // The 7, 31 and 91 dates before `start`.
    Logs GetLast07Logs(DateTime start) { return GetLogsInRange(start.AddDays(-7), start.AddDays(-1)); }
    Logs GetLast30Logs(DateTime start) { return GetLogsInRange(start.AddDays(-31), start.AddDays(-1)); }
    Logs GetLast90Logs(DateTime start) { return GetLogsInRange(start.AddDays(-91), start.AddDays(-1)); }
    // Before the day being shown.
    Logs GetLast07Logs();
    Logs GetLast30Logs();
    /// Before the latest day.
    Logs GetLast90Logs();

    bool IsFoodRecent(const QString& id) const { return m_recentFoods.Contains(id); }
    bool IsFoodRecent(const std::shared_ptr<BaseFood>& food) const;
    void AddRecentFood(const QString& id) { m_recentFoods.Add(id); }
    void RemoveRecentFood(const QString& id) { m_recentFoods.Remove(id); }
    void RescanRecentFoods();

    void LoadAllFromDisk(const QString& alternateClassName = {}) override;
    /// Loads the last month, as soon as there is a user.
    void LoadAllFromServer() override;
    /// For `co_await`: a server load has ended, answered or failed, and its logs are in. Wait for it before making
    /// today's log while online. False when the time ran out first.
    Wait UntilServerAnswered(double timeout) const;
    /// Makes all the device's logs known by number at once; they enter `GetAll` over the next frames, and then the
    /// backend's follow, up to `serverLoadEnded`.
    void LoadExtendedDays();
    /// `LoadExtendedDays` is still at the device's logs, and has not asked the backend yet.
    bool IsOpeningExtendedDays() const { return m_loadingEveryDay.IsRunning(); }
    /// `LoadExtendedDays`, ending when the backend has answered or the time has run out.
    Routine AwaitExtendedDays(double timeout);
    /// The date has no log here, lies further back than a start fetches, and the backend can still tell.
    bool MayBeOnServerOnly(DateTime date);
    void Refresh();

    /// A new log after the one being shown is shown in its place.
    void AddObject(Ptr log) override;
    // When the log being shown goes, the latest is shown.
    void RemoveObjectLocally(Ptr log) override;
    void DeleteObject(Ptr log) override;
    void ClearAllLocalData() override;
    void DeleteAllData(NetworkOperationResult callback) override;

signals:
    /// The food grid reloads its foods.
    void recentFoodsRescanned();

protected:
    void Awake() override;
    void NoServerResultsFound() override;
    void ServerObjectsLoaded() override;
    void ServerQueryFailed() override;

private:
    /// What the device has for one date.
    struct Page {
        Ptr log;
        QStringList unopenedFiles;
        /// One of the unopened files has never been uploaded, or has changed since.
        bool unsent = false;
        bool numbered = false;
    };

    std::vector<DateTime> Dates(DateTime lowest = DateTime::MinValue(), DateTime highest = DateTime::MaxValue()) const;
    void OpenFiles(DateTime date);
    void Place(const Ptr& log);
    void Remove(const Ptr& log, const std::function<void()>& removeRecord);

    void IndexFiles();
    void LoadDatesFromServer(DateTime lowest, DateTime highest);
    Routine LoadFromServerWhenReady();
    Routine LoadEveryDay();
    Routine UploadUnsentLogs();
    void FirstDayReplied(const QString& reply);
    void StoreFirstDay(DateTime date);

    std::map<DateTime, Page> m_calendar;
    RecentFoods m_recentFoods;
    std::optional<DateTime> m_firstDay;
    bool m_hasLoadedExtended = false;
    Routine m_waitingForUser;
    Routine m_loadingEveryDay;
    Routine m_uploading;
    /// Tells a reply about an earlier diary from one about this.
    int m_clearings = 0;
};
