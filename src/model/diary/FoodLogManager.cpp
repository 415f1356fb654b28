// The calendar of day logs. Their loading from the device and the backend is in FoodLogLoading.cpp.

#include "model/diary/FoodLogManager.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "backend/records/Server.h"
#include "base/Log.h"
#include "model/food/BaseFood.h"
#include "model/user/LocalUser.h"

#include <QFileInfo>

namespace {

DayLogPtr ShownLog()
{
    return LocalUser::Instance ? LocalUser::Instance->CurrentLog() : nullptr;
}

DateTime DateOrToday(const DayLogPtr& log)
{
    return log ? log->LogDate() : DateTime::Today();
}

/// Two logs that were never uploaded count as one too.
bool AreCopies(const DayLog& one, const DayLog& other)
{
    const auto serverID = [](const DayLog& log) {
        return log.ServerID().isEmpty() ? log.StoredServerID() : log.ServerID();
    };
    return one.UniqueID() == other.UniqueID() || serverID(one) == serverID(other);
}

} // namespace

void FoodLogManager::Awake()
{
    if (!ClaimInstance(Instance, this))
        return;
    SaveableManager::Awake();
}

// The dates are copied out because callers open logs while they walk them, and a date with damaged
// files leaves the calendar then. The lower bound is cut to its day, so a time of day cannot skip
// the first date.
std::vector<DateTime> FoodLogManager::Dates(DateTime lowest, DateTime highest) const
{
    std::vector<DateTime> dates;
    for (auto page = m_calendar.lower_bound(lowest.Date()); page != m_calendar.end() && page->first <= highest; ++page)
        dates.push_back(page->first);
    return dates;
}

// The lookup has to follow OpenFiles, which may fill the page or drop it from the calendar. A page
// can also be there without a log.
DayLogPtr FoodLogManager::GetLog(DateTime date)
{
    date = date.CalendarDate();
    OpenFiles(date);
    const auto page = m_calendar.find(date);
    return page == m_calendar.end() ? nullptr : page->second.log;
}

// The loop ends because GetLog, when it has no log for the last date, is expected to have erased
// that date.
DayLogPtr FoodLogManager::LatestLog()
{
    // A date whose files turn out to be damaged leaves the calendar.
    while (!m_calendar.empty())
        if (const Ptr log = GetLog(m_calendar.rbegin()->first))
            return log;
    return nullptr;
}

// Goes through the numbered range, so a date whose page is not numbered yet counts as missing
// here, while the overload for a DateTime finds it.
bool FoodLogManager::HasDay(int day)
{
    return !GetLogsInRange(day, day).empty();
}

FoodLogManager::Logs FoodLogManager::GetLogsInRange(int startDay, int stopDay)
{
    Logs logs;
    for (const DateTime date : Dates(DateOfDay(startDay), DateOfDay(stopDay)))
        if (const auto page = m_calendar.find(date); page != m_calendar.end() && page->second.numbered)
            if (const Ptr log = GetLog(date))
                logs.push_back(log);
    return logs;
}

FoodLogManager::Logs FoodLogManager::GetLogsInRange(DateTime lowestDate, DateTime highestDate)
{
    Logs logs;
    for (const DateTime date : Dates(lowestDate, highestDate))
        if (const Ptr log = GetLog(date))
            logs.push_back(log);
    return logs;
}

// With 10 March shown, this gives the logs held for 3 to 9 March. Today stands in when nothing is
// shown.
FoodLogManager::Logs FoodLogManager::GetLast07Logs()
{
    return GetLast07Logs(DateOrToday(ShownLog()));
}

FoodLogManager::Logs FoodLogManager::GetLast30Logs()
{
    return GetLast30Logs(DateOrToday(ShownLog()));
}

FoodLogManager::Logs FoodLogManager::GetLast90Logs()
{
    return GetLast90Logs(DateOrToday(LatestLog()));
}

DayLogPtr FoodLogManager::CreateLog(DateTime date, bool registerImmediate)
{
    // An existing log is registered here if it was not yet, even when registerImmediate is false.
    if (const Ptr log = GetLog(date)) {
        Log::Debug(Log::Model, "CreateLog called on a day we already have!");
        if (!log->Registered())
            AddObject(log);
        return log;
    }
    const auto log = std::make_shared<DayLog>(date);
    if (registerImmediate)
        AddObject(log);
    return log;
}

DayLogPtr FoodLogManager::CreateLog(int day, bool registerImmediate)
{
    const Ptr log = GetLog(day);
    return log ? log : CreateLog(DateOfDay(day), registerImmediate);
}

bool FoodLogManager::MoveLog(const Ptr& log, DateTime date)
{
    date = date.CalendarDate();
    const DateTime from = log->LogDate();
    if (date == from)
        return true;
    if (HasDay(date) || GetLog(from) != log)
        return false;
    // The check above proved that this page exists. If files are still unopened the page stays
    // without a log, so that they are not forgotten.
    if (const auto page = m_calendar.find(from); page->second.unopenedFiles.isEmpty())
        m_calendar.erase(page);
    else
        page->second.log = nullptr;
    // Place files the log under its own date, so the date has to change first.
    log->SetLogDate(date);
    Place(log);
    m_calendar[date].numbered = true;
    log->SetDirty(true);
    return true;
}

/// Gives the log its date, unless a different log with as many entries has it. The loser's file and backend object
/// stay.
void FoodLogManager::Place(const Ptr& log)
{
    const Ptr held = std::exchange(m_calendar[log->LogDate()].log, log);
    if (!held || held == log)
        return;
    // A copy replaces the held log whatever its entry count. Between different logs a tie keeps
    // the held one: 5 against 5 changes nothing, 6 against 5 lets the newcomer in.
    if (!AreCopies(*held, *log)) {
        if (held->FoodCount() >= log->FoodCount()) {
            m_calendar[log->LogDate()].log = held;
            return;
        }
        m_uidTable.Remove(held->UniqueID());
    }
    if (ShownLog() == held)
        LocalUser::Instance->SetCurrentLog(log);
}

void FoodLogManager::AddObject(Ptr log)
{
    const DateTime date = log->LogDate();
    // Has to be read before Place, after which the date has a log in any case.
    const bool isNewDate = !HasDay(date);
    Place(log);
    m_calendar[date].numbered = true;
    SaveableManager::AddObject(log);
    m_recentFoods.NoteDay(*log);

    // A log that has its file is left unstamped: it would pass for newer than what another device has sent since.
    if (!ConnectionMonitor::IsOnline() && !QFileInfo::exists(log->SavePath()))
        log->SetDirty(true);

    LocalUser* user = LocalUser::Instance;
    if (!user)
        return;
    // Past days that arrive from the backend do not pull the user away from the one they are looking at.
    const Ptr shown = user->CurrentLog();
    // With nothing shown, the added log's date is shown. Otherwise the date must be new and later,
    // and a registered log must also be the latest. GetLog is asked again because Place may have
    // kept another log for this date.
    if (!shown || (isNewDate && date > shown->LogDate() && (!log->Registered() || log == LatestLog())))
        user->SetCurrentLog(GetLog(date));
    else if (shown == log)
        emit user->valuesChanged();
}

void FoodLogManager::Remove(const Ptr& log, const std::function<void()>& removeRecord)
{
    // A log that lost its date to another must not take the winner's page with it.
    if (GetLog(log->LogDate()) == log) {
        log->DeletePictureFile();
        m_calendar.erase(log->LogDate());
    }
    removeRecord();
    // LatestLog is asked only after the page is gone, or it could return the log being removed.
    if (ShownLog() == log)
        LocalUser::Instance->SetCurrentLog(LatestLog());
}

void FoodLogManager::RemoveObjectLocally(Ptr log)
{
    Remove(log, [&] { SaveableManager::RemoveObjectLocally(log); });
}

void FoodLogManager::DeleteObject(Ptr log)
{
    Remove(log, [&] { SaveableManager::DeleteObject(log); });
}

void FoodLogManager::ClearAllLocalData()
{
    ++m_clearings;
    m_loadingEveryDay.Stop();
    m_uploading.Stop();
    m_calendar.clear();
    SaveableManager::ClearAllLocalData();
    DayLog::DeleteAllPictureFiles();
    m_recentFoods.Clear();
    m_hasLoadedExtended = false;
    ResetFirstDay();
    if (LocalUser::Instance)
        LocalUser::Instance->SetCurrentLog(nullptr);
}

void FoodLogManager::DeleteAllData(NetworkOperationResult callback)
{
    if (!FitnessUser::ParseUser() || !Server::Instance) {
        callback(false);
        return;
    }
    // The device's logs go before the backend answers, so a failed query does not bring them back.
    ClearAllLocalData();
    Server::Instance->DeleteObjectsInQuery(DayLog::ClassName(), {QueryPair::OwnedByCurrentUser()}, callback);
}

bool FoodLogManager::IsFoodRecent(const std::shared_ptr<BaseFood>& food) const
{
    return food && IsFoodRecent(food->UniqueID());
}

void FoodLogManager::RescanRecentFoods()
{
    m_recentFoods.Clear();
    // A window of 14 days with the latest log on 20 March scans 6 to 20 March, both included. With
    // no window the list stays empty, and the signal is still sent.
    const int days = RecentFoods::WindowInDays();
    if (days > 0) {
        const DateTime latest = DateOrToday(LatestLog());
        m_recentFoods.Rescan(GetLogsInRange(latest.AddDays(-days), latest));
    }
    emit recentFoodsRescanned();
}
