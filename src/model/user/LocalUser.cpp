/*
 * Keeps the day that the user is working on and changes it: eating and removing food, starting a
 * new day and giving it a nutrition goal. A new day gets its log first, then a goal, and is then
 * completed, which copies the goal's calories, saves the log and tells the listeners. If several
 * goals fit the weekday, completion waits until the user has chosen. Methods that need a day check
 * for it, since there may be none.
 */
#include "model/user/LocalUser.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/SceneManager.h"
#include "model/diary/FastLogManager.h"
#include "model/diary/FoodLogManager.h"
#include "model/diary/NutritionGoalManager.h"
#include "model/user/FriendStatus.h"

void LocalUser::Awake()
{
    // A second instance stops here, so it is neither kept across scenes nor announced.
    if (!ClaimInstance(Instance, this))
        return;
    SceneManager::Instance().KeepAcrossScenes(this);
    emit LocalUserArrivals::Instance().arrived();
}

void LocalUser::SetCurrentLog(const DayLogPtr& log)
{
    // Setting the same log again must not emit signals or start another search for a goal.
    if (log == m_log)
        return;
    m_log = log;
    emit valuesChanged();
    SetNutritionGoalForToday();
}

void LocalUser::SetNutritionGoal(const std::shared_ptr<::NutritionGoal>& goal)
{
    if (m_log && goal)
        m_log->SetNutritionGoalID(goal->UniqueID());
}

void LocalUser::EatFood(EatenFood entry)
{
    // With no day to hold it the entry is dropped, and the app starts over.
    if (!m_log) {
        SceneManager::Instance().Reboot();
        return;
    }
    // The older grid's meal comes first. If neither hook is answered, the entry keeps the label it
    // came with.
    if (OlderGridMeal)
        entry.MealLabel = OlderGridMeal();
    else if (GridMeal)
        entry.MealLabel = GridMeal();
    m_log->AddFood(entry);
    UpdateStatus();
}

void LocalUser::EatFood(const std::shared_ptr<BaseFood>& food, float portion, const QString& measurementLabel)
{
    EatFood(EatenFood(food, portion, measurementLabel));
}

void LocalUser::RemoveFood(const EatenFood& entry)
{
    // The handlers may show another day, and drop the row that owns the entry.
    const DayLogPtr log = m_log;
    const EatenFood removed = entry;
    if (!log)
        return;
    emit nutritionUpdated();
    log->DeleteFood(removed);
}

void LocalUser::RemoveAllFoodsByID(const QString& id)
{
    // Every match goes through `RemoveFood`, so listeners hear of each one separately.
    for (const EatenFood& entry : FoodEaten())
        if (entry.FoodID == id)
            RemoveFood(entry);
}

void LocalUser::CalorieDataCallback(double kilocalories)
{
    if (!m_log)
        return;
    m_log->SetHealthKitCalories(TruncateToInt(kilocalories));
    Log::Debug(Log::Model, "CALORIES DATA RECEIVED = " + GeneralText(kilocalories));
}

DateTime LocalUser::UnixTimeStampToDateTime(double seconds)
{
    return DateTime::UnixEpoch(DateTimeKind::Utc).AddSeconds(seconds).ToLocalTime();
}

int LocalUser::DayCount() const
{
    FoodLogManager* logs = FoodLogManager::Instance;
    if (!logs)
        return 1;
    const DayLogPtr latest = logs->LatestLog();
    if (!latest)
        Log::Debug(Log::Model, "latest log is null");
    // With no log at all the number is worked out for today.
    return logs->DayNumber(latest ? latest->LogDate() : DateTime::Today());
}

void LocalUser::NewDay()
{
    FoodLogManager* logs = FoodLogManager::Instance;
    if (!m_log || !logs)
        return;
    const float weight = m_log->WeightRecord();
    SetCurrentDayID("");
    // Moves at least one day on but never stays in the past: from a log of 3 March on 10 March it
    // goes to 10 March, and from today's log to tomorrow.
    const DateTime date = std::max(m_log->LogDate().AddDays(1), DateTime::Today());
    // Has to be asked before `AddObject` below, after which the day would count as known.
    const bool isNew = !logs->GetLog(date);
    const DayLogPtr log = logs->CreateLog(date, false);
    // A day that was started before keeps the weight recorded on it.
    if (isNew)
        log->SetWeightRecord(weight);
    logs->AddObject(log);
    SetCurrentLog(log);
    // `SetCurrentLog` returns early if this log is already current, so the goal is looked for here
    // as well. Once the day has a goal, the call ends at its first check.
    SetNutritionGoalForToday();
}

void LocalUser::SetNutritionGoalForToday()
{
    NutritionGoalManager* manager = NutritionGoalManager::Instance;
    if (!m_log || NutritionGoal() || !manager || manager->Count() == 0)
        return;
    // The goal that another device gave the day may be on its way.
    if (!m_log->NutritionGoalID().isEmpty() && manager->IsLoadingFromServer())
        return;

    const auto goals = manager->GetGoalsForDay(m_log->LogDate().DayOfWeek());
    // The first goal that fits is assigned even when a choice follows, so the day has a goal while
    // the question is open.
    AssignGoal((goals.empty() ? manager->GetGoalForToday() : goals.front())->UniqueID());
    // With two or more goals `CompleteNewDay` is left to `SingleGoalSelected`.
    if (goals.size() <= 1) {
        CompleteNewDay();
        return;
    }
    QStringList ids;
    QStringList names;
    for (const auto& goal : goals) {
        ids << goal->UniqueID();
        names << goal->DisplayName();
    }
    // Both lists have the same order, so a name's position leads to its id.
    emit goalChoiceNeeded("<color=red>Nutrition Goal Overlap.</color> \nChoose your goal for today.", ids, names);
}

void LocalUser::AssignGoal(const QString& goalID)
{
    m_log->SetNutritionGoalID(goalID);
    // Nobody asked for this change, so it must not make a copy that was never compared with the backend's the newer
    // one.
    if (m_log->Registered() || m_log->StoredServerID().isEmpty())
        m_log->SetDirty(true);
}

// An empty id leaves the goal assigned earlier in place, but the day is still completed. A real
// choice is the user's own change, so the log is marked dirty without the conditions of
// `AssignGoal`.
void LocalUser::SingleGoalSelected(const QString& goalID)
{
    if (m_log && !goalID.isEmpty()) {
        m_log->SetNutritionGoalID(goalID);
        m_log->SetDirty(true);
    }
    CompleteNewDay();
}

void LocalUser::CompleteNewDay()
{
    if (!m_log)
        return;
    m_log->SetBankRecord(CaloriesInBank());
    // The goal's calories are copied into the log; without a goal the log keeps the figure it has.
    if (const auto goal = NutritionGoal())
        m_log->SetCalorieGoal(goal->CalorieGoal());
    // Saved before the signals go out, so that their handlers meet a finished record.
    m_log->Save();
    if (CaloriesLeft() > 0)
        emit dayCompletedWithCaloriesLeft();
    emit nutritionUpdated();
    emit valuesChanged();
}

void LocalUser::VerifyNutritionGoalExists()
{
    NutritionGoalManager* manager = NutritionGoalManager::Instance;
    if (!manager || manager->Count() > 0)
        return;
    const auto goal = manager->CreateDefaultGoal();
    // Writes its file too, which a registration alone would not do offline.
    goal->SetDirty(true);
    manager->AddObject(goal);
    if (m_log)
        AssignGoal(goal->UniqueID());
    // While the first run is still going on, the default goal is made without a question.
    if (!Virgin())
        emit defaultGoalCreated("Question",
                                "We have selected default nutrition goals for you. Would you like to view them now?");
}

std::vector<DayLogPtr> LocalUser::DayLogsWithSelfies() const
{
    FoodLogManager* manager = FoodLogManager::Instance;
    if (!manager)
        return {};
    std::vector<DayLogPtr> logs = manager->GetLogsInRange(manager->FirstDay(), DateTime::MaxValue());
    std::erase_if(logs, [](const DayLogPtr& log) { return !log->HasSelfie(); });
    return logs;
}

void LocalUser::UpdateStatus()
{
    const DateTime now = DateTime::UtcNow();
    // The three fasting fields are left at their defaults here and filled in further down.
    FriendStatus status{
        .UpdatedAtUtc = now,
        .CaloriesEaten = CaloriesEaten(),
        .CalorieGoal = CalorieGoal(),
        .CarbsEaten = float(CarbsEaten()),
        .CarbGoal = float(CarbGoal()),
        .FatEaten = float(FatEaten()),
        .FatGoal = float(FatGoal()),
        .ProteinEaten = float(ProteinEaten()),
        .ProteinGoal = float(ProteinGoal()),
        .CaloriesBurned = CaloriesBurnedByDate(DateTime::Today().CalendarDate()),
        .Edition = AppInfo::Current().ProductName,
        .Icon = UserProfileIconName(),
    };
    // An uploaded picture stands in only when no built-in icon is named, as both share one field.
    if (const CloudFilePtr picture = UserProfileIconFile(); picture && status.Icon.isEmpty())
        status.Icon = picture->URL();

    // A running fast counts up to now: begun 90 minutes ago, it gives 90.
    if (CurrentFast && CurrentFast->FastActive()) {
        status.IsFasting = status.FastedToday = true;
        status.FastMinutes = (now - CurrentFast->StartDate()).TotalMinutes();
    } else {
        // With no fast running, the minutes are the full length of the latest one, so 20:00 to
        // 12:00 the next day gives 960.
        const FastLogPtr latest = FastLogManager::Instance ? FastLogManager::Instance->LatestLog() : nullptr;
        if (latest)
            status.FastMinutes = (latest->EndDate() - latest->StartDate()).TotalMinutes();
        // A current fast that is no longer active decides before the latest logged one; with
        // neither, the flag stays false.
        if (const FastLogPtr fast = CurrentFast ? CurrentFast : latest)
            status.FastedToday = fast->EndDate().Date() == now.Date();
    }
    SetProgressStatus(status.ToText());
}
