/*
 * Picks goals by weekday and builds a starting goal; the choice for today tries the scheduled
 * goals first and then the whole list, so it is null only when there are no goals at all.
 */
#include "model/diary/NutritionGoalManager.h"

#include "backend/account/FitnessUser.h"
#include "base/Log.h"
#include "model/food/Calculator.h"
#include "model/user/LocalUser.h"

void NutritionGoalManager::Awake()
{
    if (!ClaimInstance(Instance, this))
        return;
    SaveableManager::Awake();
}

std::vector<NutritionGoalPtr> NutritionGoalManager::GetGoalsForDay(int day) const
{
    std::vector<NutritionGoalPtr> goals = GetAll();
    // Works on a copy of the list, so the manager keeps the goals dropped here.
    std::erase_if(goals, [day](const NutritionGoalPtr& goal) { return !goal->ScheduledForDay(day); });
    return goals;
}

NutritionGoalPtr NutritionGoalManager::GetGoalForToday() const
{
    std::vector<NutritionGoalPtr> goals = GetGoalsForDay(DateTime::Now().DayOfWeek());
    if (goals.empty())
        goals = GetAll();
    return goals.empty() ? nullptr : goals.front();
}

NutritionGoalPtr NutritionGoalManager::CreateDefaultGoal() const
{
    Log::Debug(Log::Model, "CREATED DEFAULT NUTRITION GOAL owner is " + FitnessUser::ServerID());
    auto goal = std::make_shared<NutritionGoal>();
    // Without a user there are no body measurements, and the goal keeps the defaults of its
    // constructor.
    if (const LocalUser* user = LocalUser::Instance) {
        Nutrition::Calculator::SetupNutritionGoal(
            *goal, Nutrition::DietTemplateDatabase::Default.NutritionGoals.front(), user->CurrentWeightInLbs(),
            user->GoalWeightInLbs(), user->HeightInInches(), Nutrition::ExerciseType::Light, 1);
    }
    return goal;
}
