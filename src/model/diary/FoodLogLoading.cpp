// How the day logs and the diary's first day reach `FoodLogManager`, from the device and from the backend.

#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "backend/records/OwedChanges.h"
#include "backend/records/RecordFile.h"
#include "backend/records/Server.h"
#include "backend/records/TimeSlice.h"
#include "backend/services/SaveSystem.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Parallel.h"
#include "model/diary/FoodLogManager.h"
#include "model/user/LocalUser.h"

namespace {

// Names the device's stored copy of the first day, which FirstDay() falls back on until m_firstDay
// is set.
constexpr char FirstDayKey[] = "FirstDayLogDate";
constexpr int DaysReadAtStart = 31;
// Also the limit in MayBeOnServerOnly: days before this window are not asked for at the start.
constexpr int DaysFetchedAtStart = 32;

/// The value text of one member of a record file, found without parsing the file; empty when it is not there. Quotes
/// inside texts are escaped, so no note can pass for a member.
QString PeekMember(const QByteArray& file, QByteArrayView nameAndTag)
{
    const qsizetype found = file.indexOf(nameAndTag);
    const qsizetype start = found + nameAndTag.size();
    // When the member is missing, the start computed above means nothing, so this tests the first
    // search before using it.
    const qsizetype end = found < 0 ? -1 : file.indexOf('"', start);
    return end < 0 ? QString() : QString::fromUtf8(file.mid(start, end - start));
}

/// What the calendar needs of a day log's file, found without reading the whole record. The date is read from it on
/// the main thread, which may consult the time zone.
struct Peeked {
    // Empty when the member is missing or is not a number; the file is then read in full.
    std::optional<int64_t> date;
    QString serverID;
};

// Called from several threads at once, so it only picks out texts and a number and leaves the
// making of a date to DateOfFile.
Peeked Peek(const QString& path)
{
    // A file that is refused here is named in the log when the day log reads it.
    const QByteArray file = Files::ReadStored(path, RecordFile::MaxSize).bytes.value_or(QByteArray());
    return {ParseInt64(PeekMember(file, R"("LogDate":"<System.DateTime>)")),
            PeekMember(file, R"("StoredServerID":"<System.String>)")};
}

std::optional<DateTime> DateOfFile(const QString& path, const Peeked& peeked)
{
    // A number that does not make a date falls through to the full reading, just as a missing one
    // does.
    if (peeked.date)
        if (const auto date = DateTime::FromBinary(*peeked.date))
            return date->CalendarDate();
    // The file may still be sound, only laid out in another way.
    const auto log = DayLog::FromFile(path);
    // Without a date the file gets no page in the calendar, and it stays on the disk untouched.
    return log ? std::optional(log->LogDate()) : std::nullopt;
}

} // namespace

void FoodLogManager::IndexFiles()
{
    constexpr qsizetype leastFilesAThread = 64;
    const QStringList paths = Files::List(AppInfo::DataPath(DayLog::ClassName()), ".json");
    // Sized beforehand, so that each thread writes to a slot of its own and no lock is needed.
    std::vector<Peeked> peeks(size_t(paths.size()));
    MakeInParallel(
        paths.size(), leastFilesAThread, [&](qsizetype at) { peeks[size_t(at)] = Peek(paths[at]); },
        [&](qsizetype at) {
            const Peeked& peeked = peeks[size_t(at)];
            if (const std::optional<DateTime> date = DateOfFile(paths[at], peeked)) {
                Page& page = m_calendar[*date];
                page.unopenedFiles << paths[at];
                // Files of one date share a page, and a single unsent one is enough to mark it. A
                // file without a server ID counts as unsent.
                page.unsent |=
                    peeked.serverID.isEmpty() || OwedChanges::Updates.Contains({DayLog::ClassName(), peeked.serverID});
            }
        });
    // The calendar now knows every dated file, though few have been read in full; OpenFiles reads
    // the rest when their date is wanted.
    DataLoaded = true;
}

void FoodLogManager::OpenFiles(DateTime date)
{
    const auto page = m_calendar.find(date);
    if (page == m_calendar.end() || page->second.unopenedFiles.isEmpty())
        return;
    // The list is emptied before any log is added, so a call for the same date in the meantime
    // finds nothing left to open.
    QStringList paths = std::exchange(page->second.unopenedFiles, {});
    page->second.unsent = false;
    const bool numbered = page->second.numbered;
    // If none of the files yields a log, the date must not remain as an empty page. The page
    // cannot be used after this, which is why its mark was copied above.
    if (!page->second.log)
        m_calendar.erase(page);

    // The sort below keeps the order of equals, so with this one the same log wins a tie at every
    // start. Logs with 5, 0 and 3 entries are placed as 0, 3 and 5.
    paths.sort();
    Logs logs;
    for (const QString& path : std::as_const(paths)) {
        const Ptr log = DayLog::FromFile(path);
        // A log that the manager already holds may have newer changes than its file, so the file's
        // copy is dropped.
        if (log && !HasObject(log->UniqueID()))
            logs.push_back(log);
    }
    // The fullest comes last, and so keeps the date.
    std::ranges::stable_sort(logs, {}, &DayLog::FoodCount);
    for (const Ptr& log : logs) {
        Place(log);
        m_calendar[log->LogDate()].numbered |= numbered;
        AddObjectLocal(log);
    }
}

void FoodLogManager::LoadAllFromDisk(const QString&)
{
    IndexFiles();
    Logs logs = GetLogsInRange(DateTime::Today().AddDays(-DaysReadAtStart), DateTime::MaxValue());
    const Ptr latest = LatestLog();
    if (!latest)
        return;
    // The latest log can be older than the days read above, and it is the one the user is moved to
    // below.
    logs.push_back(latest);
    for (const DateTime date : Dates()) {
        // A date whose files are all unreadable gives no log, so the search goes on to the next
        // one.
        if (const Ptr oldest = GetLog(date)) {
            logs.push_back(oldest);
            break;
        }
    }
    for (const Ptr& log : logs) {
        m_calendar[log->LogDate()].numbered = true;
        m_recentFoods.NoteDay(*log);
    }
    // The user is only moved forward: a current log of the same or a later day stays.
    if (LocalUser* user = LocalUser::Instance; user && (!user->LogSet() || user->CurrentLog()->Day() < latest->Day()))
        user->SetCurrentLog(latest);
}

void FoodLogManager::LoadAllFromServer()
{
    if (!FitnessUser::ParseUser()) {
        // Without a verified user the load is put off, and the check keeps repeated calls from
        // starting a second wait.
        if (FitnessUser::Instance && !m_waitingForUser.IsRunning())
            m_waitingForUser = LoadFromServerWhenReady();
        return;
    }
    const DateTime from = DateTime::Today().CalendarDate().AddDays(-DaysFetchedAtStart);
    LoadDatesFromServer(from, DateTime::MaxValue());
    if (!m_firstDay)
        SetFirstDay();
}

Routine FoodLogManager::LoadFromServerWhenReady()
{
    Log::Debug(Log::Model, "FITNESS USER ISN'T READY - NEED TO WAIT TO LOAD");
    // A wait that ends without the signal loads nothing; otherwise LoadAllFromServer checks the
    // user again.
    const bool ready = co_await Signal(FitnessUser::Instance.get(), &FitnessUser::accountVerified);
    if (ready)
        LoadAllFromServer();
}

void FoodLogManager::LoadDatesFromServer(DateTime lowest, DateTime highest)
{
    // Opened first, so that each download is merged into the log that the calendar holds.
    GetLogsInRange(lowest, highest);
    QueryPairs conditions{QueryPair::OwnedByCurrentUser()};
    // The least and greatest dates stand for open ends and add no condition; with both, every log
    // of the user matches.
    if (lowest != DateTime::MinValue())
        conditions.push_back({"LogDate", FieldValue(lowest), QueryPair::QueryType::GreaterOrEqual});
    if (highest != DateTime::MaxValue())
        conditions.push_back({"LogDate", FieldValue(highest), QueryPair::QueryType::LessOrEqual});
    LoadMatchingFromServer(std::move(conditions));
}

Wait FoodLogManager::UntilServerAnswered(double timeout) const
{
    // NetworkDataLoaded stays true from an earlier load, so a query that is running must be ruled
    // out as well. A failed query counts as an answer too, because ServerQueryFailed also sets the
    // flag.
    const auto answered = [this] { return NetworkDataLoaded && !IsLoadingFromServer(); };
    return Until(this, &FoodLogManager::serverLoadEnded, answered, timeout);
}

void FoodLogManager::LoadExtendedDays()
{
    // Makes later calls do nothing until a failed query, a lack of network or user, or Refresh
    // clears the flag.
    if (std::exchange(m_hasLoadedExtended, true))
        return;
    if (!DataLoaded)
        IndexFiles();
    for (auto& entry : m_calendar)
        entry.second.numbered = true;
    m_loadingEveryDay = LoadEveryDay();
}

Routine FoodLogManager::LoadEveryDay()
{
    co_await NextFrameSoon();
    // A copy, because opening files removes and adds pages, and other code can change the calendar
    // while this routine waits for a frame.
    const std::vector<DateTime> dates = Dates();
    TimeSlice slice;
    for (const DateTime date : dates) {
        if (const Ptr log = GetLog(date))
            m_recentFoods.NoteDay(*log);
        // Spreads the reading over frames, so that a long diary does not hold up the screen.
        if (slice.StepAndCheck()) {
            co_await NextFrameSoon();
            slice.Restart();
        }
    }
    AllDataLoaded();
    if (ConnectionMonitor::IsOnline() && FitnessUser::ParseUser())
        LoadDatesFromServer(DateTime::MinValue(), DateTime::MaxValue());
    else
        m_hasLoadedExtended = false;
}

// True only for a day that was never asked for and could be asked for now. On 31 December the
// window begins on 29 November, so 28 November may qualify while the 29th does not.
bool FoodLogManager::MayBeOnServerOnly(DateTime date)
{
    const bool hasEveryDay = m_hasLoadedExtended && !IsOpeningExtendedDays() && !IsLoadingFromServer();
    return !hasEveryDay && date.CalendarDate() < DateTime::Today().CalendarDate().AddDays(-DaysFetchedAtStart)
           && !HasDay(date) && ConnectionMonitor::IsOnline() && FitnessUser::ParseUser();
}

Routine FoodLogManager::AwaitExtendedDays(double timeout)
{
    LoadExtendedDays();
    // Holds on to this very run, as a later LoadExtendedDays may put another in the member during
    // the wait.
    const Routine opening = m_loadingEveryDay;
    co_await opening;
    // Comes second because the query for every day is sent only at the end of the opening; before
    // that, an earlier answer would already satisfy the wait.
    co_await UntilServerAnswered(timeout);
}

void FoodLogManager::Refresh()
{
    const Ptr shown = LocalUser::Instance ? LocalUser::Instance->CurrentLog() : nullptr;
    if (!shown) {
        // Without this, LoadExtendedDays would return at once after an earlier full load.
        m_hasLoadedExtended = false;
        LoadExtendedDays();
        return;
    }
    Log::Debug(Log::Model, "*** REFRESHING DAY " + shown->LogDate().ToString());
    const auto refreshed = [this](RecordPtr record, bool failed) {
        // The user may have turned to another day before the reply came; it is then not registered
        // here, but the general load follows in either case.
        if (LocalUser::Instance && LocalUser::Instance->CurrentLog() == record)
            ObjectRegistered(record, failed);
        LoadAllFromServer();
    };
    shown->RefreshDataFromServer({this, refreshed});
}

void FoodLogManager::NoServerResultsFound()
{
    SaveableManager::NoServerResultsFound();
    Log::Debug(Log::Model, "No Server Results found on FoodLogManager");
    if (!LatestLog()) {
        Log::Debug(Log::Model, "User does NOT have local day logs.");
        if (!m_firstDay)
            StoreFirstDay(DateTime::Today());
        CreateLog(DateTime::Today(), true);
    }
    // Reached with no first day only when the device has logs of its own; the backend is then
    // asked for it.
    if (!m_firstDay)
        SetFirstDay();
}

void FoodLogManager::ServerObjectsLoaded()
{
    NetworkDataLoaded = true;
    // One upload runs at a time; a load that ends during it does not start another.
    if (!m_uploading.IsRunning())
        m_uploading = UploadUnsentLogs();
}

void FoodLogManager::ServerQueryFailed()
{
    // Lets the days be asked for again. The rest goes on as after an answer, so waiting callers
    // are released and unsent days are still tried.
    m_hasLoadedExtended = false;
    ServerObjectsLoaded();
}

/// Sends the days that were begun or changed without a network, newest first, however long ago that was.
Routine FoodLogManager::UploadUnsentLogs()
{
    std::vector<DateTime> dates = Dates();
    std::ranges::reverse(dates);
    TimeSlice slice;
    for (const DateTime date : dates) {
        // Looked up anew at each step, because the calendar may have changed while the routine
        // waited for a frame.
        const auto page = m_calendar.find(date);
        // An unopened page with nothing to send is passed over without reading its files. An
        // opened one is judged by its log, as OpenFiles clears the page's mark.
        if (page == m_calendar.end() || (!page->second.log && !page->second.unsent))
            continue;
        const Ptr log = GetLog(date);
        // Left to send are logs that never got a server ID or have an unsent change, unless they
        // are registered or syncing already.
        if (!log || log->Registered() || log->Syncing() || !(log->StoredServerID().isEmpty() || log->HasUnsentChange()))
            continue;
        // A log that is still flagged would be sent without a look at the backend's copy.
        log->SetDirty(false);
        RegisterRecord(log);
        if (slice.StepAndCheck()) {
            co_await NextFrameSoon();
            slice.Restart();
        }
    }
}

// Prefers the day known in this run, then the one stored on the device, then the oldest date in
// the calendar, and today for an empty diary.
DateTime FoodLogManager::FirstDay() const
{
    if (m_firstDay)
        return *m_firstDay;
    const DateTime oldest = m_calendar.empty() ? DateTime::Today().CalendarDate() : m_calendar.begin()->first;
    return SaveSystem::GetDate(FirstDayKey, oldest).CalendarDate();
}

void FoodLogManager::StoreFirstDay(DateTime date)
{
    m_firstDay = date.CalendarDate();
    SaveSystem::SetDate(FirstDayKey, *m_firstDay);
}

void FoodLogManager::ResetFirstDay()
{
    StoreFirstDay(DateTime::Today());
    // Only the member is cleared: FirstDay() still reads today from the device, while the checks
    // of m_firstDay will ask the backend again.
    m_firstDay.reset();
}

void FoodLogManager::SetFirstDay()
{
    if (!Server::Instance)
        return;
    const auto replied = [this, clearings = m_clearings](QString reply) {
        // A reply is dropped if m_clearings has changed since the question was sent, so it cannot
        // set the first day of a diary cleared meanwhile.
        if (clearings == m_clearings)
            FirstDayReplied(reply);
    };
    Server::Instance->RunCustomFunction("GetDay1Date", {}, {this, replied});
}

void FoodLogManager::FirstDayReplied(const QString& reply)
{
    const QString text = JsonText(ParseJson(reply.toUtf8()).value_or(Json()), "result");
    if (const std::optional<DateTime> date = DateTime::Parse(text)) {
        StoreFirstDay(*date);
        Log::Debug(Log::Model,
                   "Was able to immediately find Day 1 Date via SetFirstDay, it was: " + FirstDay().ToString());
        // The first day is not on the device, so everything up to the day after it is fetched,
        // with no lower limit.
        if (!HasDay(FirstDay()))
            LoadDatesFromServer(DateTime::MinValue(), FirstDay().AddDays(1));
    } else {
        Log::Debug(Log::Model, "Was NOT able to immediately find Day 1 Date via SetFirstDay");
        // Kept in memory only, so the guess does not replace the day stored on the device. With an
        // empty calendar it stays unset, and the next load asks again.
        if (!m_calendar.empty())
            m_firstDay = m_calendar.begin()->first;
    }
    // Told after success and failure alike, as the day numbers on show depend on the first day.
    if (LocalUser::Instance)
        emit LocalUser::Instance->valuesChanged();
}
