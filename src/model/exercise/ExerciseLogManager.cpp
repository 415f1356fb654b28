/*
 * Finds, sums and deletes exercise sessions on top of the table that SaveableManager keeps. The
 * running session is found through an id stored on the device, while a day's calories come from
 * totals saved in the sessions and cached by calendar day. That cache is checked against change
 * counters at each request, which is why Awake has to connect the table's signals. The deleting
 * methods differ in reach: some touch files only, others also the held records, and picture files
 * are removed alongside where a session goes.
 */
#include "model/exercise/ExerciseLogManager.h"

#include "backend/services/SaveSystem.h"
#include "base/AppInfo.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "device/Device.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/user/LocalUser.h"

namespace {

const QString LatestKey = QStringLiteral("LatestExerciseLogID");

} // namespace

void ExerciseLogManager::Awake()
{
    // A manager that fails to claim the instance stops here, before it loads or connects anything.
    if (!ClaimInstance(Instance, this))
        return;
    SaveableManager::Awake();
    // A replaced record leaves the table's size as it was, so the size alone would not reveal it.
    // The list compiles because the three signals share one signature.
    for (const auto changed :
         {&ExerciseLogManager::itemAdded, &ExerciseLogManager::itemRemoved, &ExerciseLogManager::itemUpdated})
        connect(this, changed, this, [this] { ++m_arrivals; });
}

void ExerciseLogManager::AnswerFor(LocalUser& user)
{
    // Both answers are worked out when asked, so the user object holds no copy that could go
    // stale.
    user.CaloriesBurnedByDate = {this, [this](DateTime date) { return GetCaloriesBurnedByDate(date); }};
    user.CurrentExerciseLog = {this, [this] { return CurrentExerciseLog(); }};
}

QString ExerciseLogManager::LatestExerciseLogID() const
{
    return SaveSystem::GetString(LatestKey);
}

void ExerciseLogManager::SetLatestExerciseLogID(const QString& id)
{
    SaveSystem::SetString(LatestKey, id);
}

ExerciseLogPtr ExerciseLogManager::LatestExerciseLog() const
{
    // The stored id may name a session that is not held, so callers must expect null even when
    // other sessions exist.
    return Count() == 0 ? nullptr : GetObject(LatestExerciseLogID());
}

ExerciseLogPtr ExerciseLogManager::CurrentExerciseLog() const
{
    const Ptr latest = LatestExerciseLog();
    // Only the latest session is considered; an older one still marked active is not returned.
    return latest && latest->ExerciseLogActive() ? latest : nullptr;
}

std::vector<ExerciseLogPtr> ExerciseLogManager::GetAllExerciseLogsByDate() const
{
    // Each date is read once: reading one parses it from the record.
    std::vector<std::pair<DateTime, Ptr>> dated;
    for (const Ptr& session : GetAll())
        dated.emplace_back(session->StartExerciseDate(), session);
    // Compares the dates alone. Comparing whole pairs would order equal dates by pointer and lose
    // the order of adding.
    std::ranges::stable_sort(dated, {}, &std::pair<DateTime, Ptr>::first);
    std::vector<Ptr> sessions;
    sessions.reserve(dated.size());
    for (auto& [date, session] : dated)
        sessions.push_back(std::move(session));
    return sessions;
}

ExerciseLogPtr ExerciseLogManager::GetLatestExerciseLogByVormackBlueprint(const VormackBlueprint& plan) const
{
    Ptr latest;
    // The strict comparison keeps the first one met when two sessions started at the same moment.
    for (const Ptr& session : GetAll())
        if (session->MyVormackBlueprintID() == plan.UniqueID()
            && (!latest || session->StartExerciseDate() > latest->StartExerciseDate()))
            latest = session;
    return latest;
}

int ExerciseLogManager::GetCaloriesBurnedByDate(DateTime date) const
{
    // The start is local clock time, so the date parts are compared as they stand. A diet's totals ask for a month of
    // days at once: the days are summed together, and again only once a record's fields changed or a session came or
    // went.
    OpenLaterFiles();
    // One differing mark discards all days. The initial session count of -1 never equals a table
    // size, so the first request always sums.
    if (m_burned.fieldChanges != SyncObject::FieldChanges() || m_burned.sessions != m_uidTable.Size()
        || m_burned.arrivals != m_arrivals) {
        m_burned = {SyncObject::FieldChanges(), m_uidTable.Size(), m_arrivals, {}};
        for (const auto& entry : m_uidTable) {
            const auto& session = static_cast<const ExerciseLog&>(*entry.second);
            // Sessions of 300 at 07:00 and 200 at 23:50 on one date share a key and give 500.
            int& day = m_burned.byDay[session.StartExerciseDate().CalendarDate().Ticks()];
            // A damaged total may be as large as an int holds.
            day = TruncateToInt(double(day) + session.SavedCaloriesBurned());
        }
    }
    // A day without sessions yields 0.
    return m_burned.byDay.value(date.CalendarDate().Ticks());
}

// Works from the instances' current figures, not from SavedCaloriesBurned. Ids that the database
// does not hold as instances add nothing: 210, 54 and a missing one give 264. A null session is
// logged and gives 0.
int ExerciseLogManager::CalculateCalorieBurnedSum(const ExerciseLog* session)
{
    if (!session) {
        Log::Error(Log::Model, "Exercise Log is NULL when calculating Calorie Burned Sum");
        return 0;
    }
    int sum = 0;
    for (const QString& id : session->ExerciseInstanceIDs())
        if (const ExerciseInstancePtr instance =
                ExerciseDatabase::Instance ? ExerciseDatabase::Instance->GetInstance(id) : nullptr)
            sum = TruncateToInt(double(sum) + instance->CaloriesBurned());
    return sum;
}

void ExerciseLogManager::DeleteListedExerciseInstances(const QStringList& ids)
{
    // The session's own id list is not changed here; a caller that keeps the session has to update
    // it.
    for (const QString& id : ids) {
        Log::Debug(Log::Model, "Deleting Exercise Instance with ID: " + id);
        if (ExerciseDatabase::Instance)
            ExerciseDatabase::Instance->DeleteObjectByID(id);
    }
}

void ExerciseLogManager::DeleteAllExerciseLogsLocally()
{
    for (const QString& path : Files::List(AppInfo::DataPath(ExerciseLog::ClassName()), ".json"))
        Files::Remove(path);
}

void ExerciseLogManager::ClearAllLocalExerciseData(bool removePrefs)
{
    // Goes through the held sessions, so pictures belonging to others stay, unlike in
    // ClearAllLocalData.
    for (const Ptr& session : GetAllExerciseLogsByDate()) {
        session->DeleteFileOnly();
        session->DeletePictureFiles();
    }
    if (ExerciseDatabase* exercises = ExerciseDatabase::Instance) {
        exercises->DeleteAllVormacksLocally();
        exercises->DeleteAllExerciseInstancesLocally();
        exercises->DeleteAllExerciseBlueprintsLocally();
    }
    if (removePrefs)
        Device::Instance().Preferences().DeleteAll();
}

void ExerciseLogManager::RemoveObjectLocally(Ptr session)
{
    if (session)
        session->DeletePictureFiles();
    SaveableManager::RemoveObjectLocally(session);
}

void ExerciseLogManager::DeleteObject(Ptr session)
{
    // Asked before the base class removes the record. A session that is not held leaves the
    // picture files alone.
    if (session && HasObject(session->UniqueID()))
        session->DeletePictureFiles();
    SaveableManager::DeleteObject(session);
}

void ExerciseLogManager::ClearAllLocalData()
{
    SaveableManager::ClearAllLocalData();
    // Matches by file name, and so also reaches pictures whose session was not held.
    ExerciseLog::DeleteAllPictureFiles();
}
