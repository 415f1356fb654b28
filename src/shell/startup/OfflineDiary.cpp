/*
 * Marks a diary begun offline with a saved flag and, once there is an account, merges it into the
 * account's records. `Begin` sets the flag, `ClearPreviousAccountsData` spares the local records
 * while it is set, and `Adopt` clears it as its very last step. An `Adopt` that stops early can
 * therefore be run again at a later start. The account's side takes precedence: its goals keep
 * their schedule and its day logs keep their identity.
 */
#include "shell/startup/OfflineDiary.h"

#include "backend/records/Server.h"
#include "backend/rest/ParseObject.h"
#include "backend/services/FitnessLibrary.h"
#include "backend/services/SaveSystem.h"
#include "model/diary/FoodLogManager.h"
#include "model/diary/NutritionGoalManager.h"
#include "model/user/LocalUser.h"

namespace {

constexpr char DiaryAwaitsAccountKey[] = "DiaryAwaitsAccount";
constexpr double SecondsToFindLibrary = 10;
constexpr QChar NoteSeparator = u'\u25B2';

// Looks only in the cache of fetched objects, so the object must have been found by a query
// before. An unknown object gives an empty string.
QString UniqueIDOnServer(const QString& serverID)
{
    const auto object = Server::Instance->GetCachedServerObject(serverID);
    return object ? object->Value("UniqueID").To<QString>().value_or(QString()) : QString();
}

/// Two goals on one weekday would have the user choose between them every morning.
void YieldScheduleTo(const QStringList& accountGoalIDs)
{
    NutritionGoalManager& goals = *NutritionGoalManager::Instance;
    // An account without goals passes this test too, so the device's goals keep their days. One
    // account goal that the device lacks is enough to take the schedule from all of the device's
    // goals.
    if (std::ranges::all_of(accountGoalIDs, [&](const QString& id) { return goals.HasObject(UniqueIDOnServer(id)); }))
        return;
    for (const NutritionGoalPtr& goal : goals.GetAll()) {
        goal->SetScheduledDays("0000000");
        goal->SetDirty(true);
    }
}

void JoinDay(const DayLog& from, DayLog& into)
{
    // The account's entries stay in front and shared ones are not repeated: A, B joined with B, C
    // gives A, B, C.
    QStringList entries = into.SerializedFood();
    for (const QString& entry : from.SerializedFood()) {
        if (!entries.contains(entry))
            entries.append(entry);
    }
    into.SetSerializedFood(entries);
    // Every string contains the empty one, so a day without notes adds no stray separator. Notes
    // that are already part of the account's text are not added again.
    if (!into.Notes().contains(from.Notes()))
        into.SetNotes(into.Notes().isEmpty() ? from.Notes() : into.Notes() + NoteSeparator + from.Notes());
    if (into.WeightRecord() <= 0)
        into.SetWeightRecord(from.WeightRecord());
    // Water is summed, 2 cups and 3 cups making 5, so a day must not be joined twice. This setter
    // has to stay last, because it saves what the lines above have set.
    into.SetWaterDrankCups(into.WaterDrankCups() + from.WaterDrankCups()); // Saves the log.
}

} // namespace

void OfflineDiary::Begin()
{
    SaveSystem::SetBool(DiaryAwaitsAccountKey, true);
}

bool OfflineDiary::AwaitsAccount()
{
    return SaveSystem::GetBool(DiaryAwaitsAccountKey);
}

void OfflineDiary::ClearPreviousAccountsData()
{
    if (!AwaitsAccount())
        SaveableManagerBase::ClearLocalDataForAllManagers();
}

Routine OfflineDiary::Adopt()
{
    const DateTime firstDay = FoodLogManager::Instance->FirstDay();
    // Both queries are sent before either is awaited, so they run side by side. Nothing local is
    // changed until both have succeeded.
    const Promise<QStringList> goals = FindOwned(NutritionGoal::ClassName());
    const QueryPairs sinceFirstDay{{"LogDate", FieldValue(firstDay), QueryPair::QueryType::GreaterOrEqual}};
    const Promise<QStringList> days = FindOwned(DayLog::ClassName(), sinceFirstDay);
    co_await goals;
    co_await days;
    if (goals.IsFaulted() || days.IsFaulted())
        co_return;

    YieldScheduleTo(goals.Result());
    const Routine joining = JoinDays(days.Result());
    co_await joining;

    // Without the library in time the flag stays set, although the days are joined by now. The
    // next run passes over those, as their IDs match.
    const bool hasLibrary = co_await Until(
        FitnessLibrary::Manager.data(), &FitnessLibrary::itemAdded, [] { return !!FitnessLibrary::Instance; },
        SecondsToFindLibrary);
    if (!hasLibrary)
        co_return;
    LocalUser::Instance->HandDeviceSettingsToAccount();
    SaveSystem::SetBool(DiaryAwaitsAccountKey, false);
}

Promise<QStringList> OfflineDiary::FindOwned(const QString& className, QueryPairs conditions)
{
    // The callback holds a copy that shares its state with the returned promise, so the answer
    // reaches the caller after this method has returned.
    const Promise<QStringList> found;
    conditions.push_back(QueryPair::OwnedByCurrentUser());
    Server::Instance->FindObjectByField(
        className, std::move(conditions),
        {this, [found](QStringList ids, bool failed) { failed ? found.Reject() : found.Resolve(std::move(ids)); }});
    return found;
}

/// The diary shows one log for each date, so the entries of the second would be out of sight for good.
Routine OfflineDiary::JoinDays(QStringList serverIDs)
{
    FoodLogManager& logs = *FoodLogManager::Instance;
    for (const QString& id : serverIDs) {
        const auto object = Server::Instance->GetCachedServerObject(id);
        const auto date = object ? object->Value("LogDate").To<DateTime>() : std::nullopt;
        const DayLogPtr own = date ? logs.GetLog(*date) : nullptr;
        // Nothing to join when the device has no log for that date, or when its log is the very
        // record that the server holds.
        if (!own || own->UniqueID() == UniqueIDOnServer(id))
            continue;

        // The account's log is the one that stays, as its other devices know it.
        const auto joined = std::make_shared<DayLog>();
        Server::Instance->MergeData(joined, object);
        JoinDay(*own, *joined);
        // `JoinDay` has saved the joined log by now. The device's own log is deleted only if that
        // worked, so the entries are on disk in one of the two at any time.
        if (!joined->SaveFailed())
            logs.DeleteObject(own);
        logs.AddObject(joined);
        co_await NextFrameSoon();
    }
}
