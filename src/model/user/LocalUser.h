#pragma once

#include "model/user/UserTotals.h"

class BaseFood;
class ExerciseLog;
class FastLog;
class NutritionProfile;
class VormackBlueprint;

/// Tells what outlives a reboot, such as the window's theme, that there is a new `LocalUser::Instance`.
class LocalUserArrivals : public QObject {
    Q_OBJECT
public:
    static LocalUserArrivals& Instance()
    {
        static LocalUserArrivals arrivals;
        return arrivals;
    }

signals:
    void arrived();
};

/// The signed-in person as the screens see them: settings, body values, the day being shown and what moves it on.
///
/// It outlives scene loads.
class LocalUser : public UserTotals {
    Q_OBJECT
public:
    static inline QPointer<LocalUser> Instance;

    /// How often a food came up; such counts sort by their number alone, fewest first.
    struct FoodComparer {
        int Count = 0;
        QString ID;

        bool operator<(const FoodComparer& other) const { return Count < other.Count; }
    };

    // These last for the run only.
    std::shared_ptr<FastLog> CurrentFast;
    std::shared_ptr<VormackBlueprint> CurrentVormack;
    std::shared_ptr<NutritionProfile> CurrentProfile;
    bool HasExportedLogsToday = false;
    bool RunSatModeOnStart = false;

    // The meal that each food grid logs under; the older grid's wins.
    Hook<QString()> GridMeal;
    Hook<QString()> OlderGridMeal;
    // Answered by the manager of exercise sessions: the calories of a local date, and the session that is running.
    Hook<int(DateTime)> CaloriesBurnedByDate;
    Hook<std::shared_ptr<ExerciseLog>()> CurrentExerciseLog;

    /// Shows another day, and gives it a goal when it has none.
    void SetCurrentLog(const std::shared_ptr<DayLog>& log);
    /// Does not save the log.
    void SetNutritionGoal(const std::shared_ptr<::NutritionGoal>& goal);

    /// Reboots the app when there is no current log.
    void EatFood(EatenFood entry);
    void EatFood(const std::shared_ptr<BaseFood>& food, float portion, const QString& measurementLabel);
    void RemoveFood(const EatenFood& entry);
    void RemoveAllFoodsByID(const QString& id);
    void TriggerFoodUpdate() { emit nutritionUpdated(); }
    void CalorieDataCallback(double kilocalories);
    static DateTime UnixTimeStampToDateTime(double seconds);

    /// The day number of the latest log.
    int DayCount() const;
    /// Moves on to the day after the one shown, or to today when that has passed.
    void NewDay();
    void SetNutritionGoalForToday();
    /// Takes the answer to `goalChoiceNeeded`: a goal's `UniqueID`, or an empty text to keep the first.
    void SingleGoalSelected(const QString& goalID);
    void CompleteNewDay();
    void VerifyNutritionGoalExists();
    std::vector<std::shared_ptr<DayLog>> DayLogsWithSelfies() const;

    /// Rewrites the line that friends see.
    void UpdateStatus();

    // The profiles of early versions: start-up turns them into goals, and any change empties the list.
    std::vector<NutritionProfile> NutritionProfiles() const;
    void SetNutritionProfiles(const std::vector<NutritionProfile>& profiles);
    /// A profile of this name that holds today's calorie and gram goals.
    NutritionProfile ProfileOfCurrentGoals(const QString& name) const;
    void AddProfile(const NutritionProfile& profile);
    void SaveProfile(const NutritionProfile& profile);
    void UpdateProfile(const QString& currentName, const NutritionProfile& profile);
    void DeleteProfile(const NutritionProfile& profile);
    void SetProfile(const NutritionProfile& profile);

signals:
    /// The food grids redraw their values at once: another day is shown, or its goal or its number changed.
    void valuesChanged();
    /// A day was given its goal and has calories left: the food grid's happy animation.
    void dayCompletedWithCaloriesLeft();
    /// Several goals are scheduled for the day shown. It has the first; `SingleGoalSelected` takes the choice.
    void goalChoiceNeeded(const QString& message, const QStringList& goalIDs, const QStringList& displayNames);
    /// A returning user was given the default goal: ask this yes/no question, and show the goals on a yes.
    void defaultGoalCreated(const QString& title, const QString& question);

protected:
    void Awake() override;

private:
    void AssignGoal(const QString& goalID);
};
