/*
 * Estimates daily energy needs and turns them into calorie and nutrient goals. The metabolic rate,
 * scaled by exercise, gives the calories that maintain a weight; the goal calculation compares
 * those for the current and the target weight, and the nutrient goals are shares of the result.
 * The time to reach a goal comes from the gap between the same two estimates.
 */
#include "base/Numbers.h"
#include "model/diary/NutritionGoal.h"
#include "model/food/Calculator.h"
#include "model/user/LocalUser.h"

#include <cmath>

namespace Nutrition {

namespace {

constexpr int DefaultAge = 30;
constexpr int LowestCalorieGoal = 1200;
constexpr float CaloriesPerPound = 3500;

int RoundToFifty(float calories)
{
    // Halves go to the even fifty: 1625 is 32.5 fifties and becomes 1600, while 1675 is 33.5 and
    // becomes 1700.
    return RoundToInt(RoundHalfEven(calories / 50) * 50);
}

} // namespace

float Calculator::GetExerciseMultiplier(ExerciseType exercise)
{
    switch (exercise) {
    case ExerciseType::Light:
        return 1.175f;
    case ExerciseType::Moderate:
        return 1.35f;
    case ExerciseType::Heavy:
        return 1.525f;
    // `None` and `Import` both leave the metabolic rate unscaled.
    default:
        return 1;
    }
}

int Calculator::CalculateBMR(float weightLbs, float heightInches, int ageYears, bool tryingToGainWeight)
{
    // The Mifflin-St Jeor equation, whose higher constant goes to whoever wants to gain weight.
    const float constant = tryingToGainWeight ? 5 : -161;
    return RoundToFifty(constant
                        + (PoundsToKG(weightLbs) * 10 + InchesToCM(heightInches) * 6.25f - float(ageYears) * 5));
}

int Calculator::GetCalorieGoal(float weightInLbs, float goalWeight, float heightInInch, ExerciseType exercise)
{
    const int age = LocalUser::Instance ? LocalUser::Instance->Age() : DefaultAge;
    const auto maintenance = [&](float weight) {
        // Gaining means a target more than 5 pounds up: 150 to 156 counts, 150 to 155 does not.
        // The test uses the current weight for both estimates, so they share one constant and stay
        // comparable.
        const int rate = CalculateBMR(weight, heightInInch, age, weightInLbs + 5 < goalWeight);
        return RoundToInt(GetExerciseMultiplier(exercise) * float(rate));
    };
    const int current = maintenance(weightInLbs);
    int goal = maintenance(goalWeight);
    // A target more than 10 pounds away that needs less energy cuts at least a fifth off current
    // needs: 2000 now allows 1600 at most.
    if (std::abs(weightInLbs - goalWeight) > 10 && goal < current)
        goal = std::min(goal, RoundToFifty(float(current) * 0.8f));
    return std::max(goal, LowestCalorieGoal);
}

int Calculator::GetMonthsToGoal(float weightInLbs, float heightInInches, int ageYears, float goalWeightInLbs,
                                float speedMultiplier)
{
    const bool gain = weightInLbs < goalWeightInLbs;
    const auto calories = [&](float weight, float multiplier) -> int64_t {
        return RoundToInt(float(CalculateBMR(weight, heightInInches, ageYears, gain)) * multiplier);
    };
    const int64_t current = calories(weightInLbs, GetExerciseMultiplier(ExerciseType::Light));
    const int64_t intake = calories(goalWeightInLbs, speedMultiplier);
    // Positive when the intake moves the weight towards the goal, whichever direction that is.
    const int64_t dailyProgress = gain ? intake - current : current - intake;
    if (dailyProgress < 0)
        return -1;

    const float pounds = std::abs(weightInLbs - goalWeightInLbs);
    if (pounds < 10)
        return 1;
    // Tested after the short distance, which takes one month even without progress, and before the
    // division, which must not see a zero.
    if (dailyProgress == 0)
        return -1;

    // 20 pounds are 70000 kilocalories; at 500 a day that makes 140 days, and 4.67 months round up
    // to 5.
    const int64_t days = RoundToInt(pounds * CaloriesPerPound) / dailyProgress;
    const int months = CeilToInt(float(days) / 30);
    // Nobody is promised a gain of more than two pounds a month.
    return gain ? std::max(months, CeilToInt(pounds * 0.5f)) : months;
}

void Calculator::SetupNutritionGoal(NutritionGoal& goal, const DietTemplate::NutritionGoalTemplate& goalTemplate,
                                    float weightInLbs, float goalWeight, float heightInInch, ExerciseType exercise,
                                    float calorieAdjust)
{
    const auto dailyGoal = float(GetCalorieGoal(weightInLbs, goalWeight, heightInInch, exercise));
    goal.SetCalorieGoal(RoundToInt(goalTemplate.CalorieMultiplier * dailyGoal * calorieAdjust));

    // The shares are taken from the rounded goal that was just stored. Of 2000 kilocalories, a
    // carbohydrate share of 0.05 gives 25 g and a fat share of 0.7 gives 156 g.
    const auto calories = float(goal.CalorieGoal());
    goal.SetCarbGoal(float(RoundToInt(goalTemplate.CarbPercent * calories * 0.25f)));
    goal.SetFatGoal(float(RoundToInt(goalTemplate.FatPercent * calories / 9)));
    goal.SetProteinGoal(float(RoundToInt(goalTemplate.ProteinPercent * calories * 0.25f)));
    // Reads back the carbohydrate goal, which must be set by now: 25 g ask for 12.5 g of fibre,
    // and from 50 g on it is a flat 30.
    goal.SetFiberGoal(goal.CarbGoal() < 50 ? goal.CarbGoal() / 2 : 30);
    goal.SetDisplayName(goalTemplate.GoalName);
    goal.SetScheduledDays(goalTemplate.Schedule);
}

} // namespace Nutrition
