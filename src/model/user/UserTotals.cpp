/*
 * Turns the log in `m_log` into the totals, goals, remainders and shares that the screens show.
 * Nothing is cached here: a call reads the log again, so results follow its changes, and a method
 * such as `CaloriesLeft` walks the entries anew. Without a log or a goal the methods give fixed
 * values instead of failing. Remainders and shares are built on the eaten and goal methods, so the
 * rounding and fallbacks of those carry through. The bank alone looks past the day shown, to the
 * logs of `FoodLogManager`.
 */
#include "model/user/UserTotals.h"

#include "base/Numbers.h"
#include "model/diary/FoodLogManager.h"
#include "model/diary/NutritionGoal.h"
#include "model/food/BaseFood.h"

namespace {

constexpr float CaloriesPerGramOfFat = 9;
constexpr float CaloriesPerGramOfCarbs = 4;
constexpr float CaloriesPerGramOfProtein = 4;
/// Stands in for a goal that is missing, or that nothing could be divided by.
constexpr int FallbackGoal = 99;

int CaloriesOfEntries(const std::vector<EatenFood>& entries)
{
    // Rounded once, at the end: three entries of 0.4 calories make 1, where rounding each first
    // would make 0.
    double sum = 0;
    for (const EatenFood& entry : entries)
        sum += entry.Calories();
    return RoundToInt(sum);
}

/// The grams as eaten, added up and rounded once, as the day's rows and sections add them: entries rounded first
/// could carry the whole sum over a half.
int GramsOfEntries(const std::vector<EatenFood>& entries, float (BaseFood::*nutrient)() const)
{
    float sum = 0;
    for (const EatenFood& entry : entries)
        sum += entry.GramsAsEaten(nutrient);
    return RoundToInt(sum);
}

int GramGoal(const std::shared_ptr<NutritionGoal>& goal, float (NutritionGoal::*grams)() const, int fallback)
{
    // The fallback replaces a missing goal only; a goal of 0 grams stays 0.
    return goal ? RoundToInt((*goal.*grams)()) : fallback;
}

// Stored figures can be anything, so sums of them are kept within range.
int AmountLeft(double goal, int eaten)
{
    // A `double` holds the difference of two ints exactly, where int arithmetic could overflow.
    // The result is negative once more was eaten than the goal.
    return TruncateToInt(goal - eaten);
}

float ShareEaten(int eaten, int goal)
{
    // Dividing 0 by 0 would give NaN, so nothing eaten against a goal of 0 counts as a share of 0.
    if (goal == 0)
        return eaten == 0 ? 0 : std::copysign(std::numeric_limits<float>::infinity(), float(eaten));
    return float(eaten) / float(goal);
}

} // namespace

std::shared_ptr<NutritionGoal> UserTotals::NutritionGoal() const
{
    return m_log ? m_log->NutritionGoal() : nullptr;
}

std::vector<EatenFood> UserTotals::FoodEaten() const
{
    return m_log ? m_log->FoodToday() : std::vector<EatenFood>();
}

int UserTotals::CaloriesEaten() const
{
    return CaloriesOfEntries(FoodEaten());
}

int UserTotals::FatEaten() const
{
    return GramsOfEntries(FoodEaten(), &BaseFood::Fat);
}

int UserTotals::CarbsEaten() const
{
    // The carb figures count net carbs, not total carbs.
    return GramsOfEntries(FoodEaten(), &BaseFood::NetCarbs);
}

int UserTotals::ProteinEaten() const
{
    return GramsOfEntries(FoodEaten(), &BaseFood::Protein);
}

int UserTotals::FiberEaten() const
{
    return GramsOfEntries(FoodEaten(), &BaseFood::Fiber);
}

int UserTotals::CalorieGoal() const
{
    const auto goal = NutritionGoal();
    // No goal gives 2000, and a goal whose calories are not above 0 gives 99. The goal percent
    // methods divide by this result, so it must not become 0.
    if (!goal)
        return 2000;
    return goal->CalorieGoal() > 0 ? goal->CalorieGoal() : FallbackGoal;
}

int UserTotals::FatGoal() const
{
    return GramGoal(NutritionGoal(), &::NutritionGoal::FatGoal, FallbackGoal);
}

int UserTotals::CarbGoal() const
{
    return GramGoal(NutritionGoal(), &::NutritionGoal::CarbGoal, FallbackGoal);
}

int UserTotals::ProteinGoal() const
{
    return GramGoal(NutritionGoal(), &::NutritionGoal::ProteinGoal, FallbackGoal);
}

int UserTotals::FiberGoal() const
{
    return GramGoal(NutritionGoal(), &::NutritionGoal::FiberGoal, 500);
}

int UserTotals::CaloriesBurned() const
{
    return m_log ? m_log->CaloriesBurned() : 0;
}

int UserTotals::AdjustedCalorieGoal() const
{
    return TruncateToInt(double(CalorieGoal()) + CaloriesBurned());
}

int UserTotals::CaloriesLeft() const
{
    // With a goal of 2000, 300 burned and 100 eaten, 2200 would be left and the cap makes it 2000.
    // With 500 eaten, 1800 are left.
    return std::min(CalorieGoal(), AmountLeft(AdjustedCalorieGoal(), CaloriesEaten()));
}

int UserTotals::CarbsLeft() const
{
    return AmountLeft(CarbGoal(), CarbsEaten());
}

int UserTotals::FatLeft() const
{
    return AmountLeft(FatGoal(), FatEaten());
}

int UserTotals::ProteinLeft() const
{
    return AmountLeft(ProteinGoal(), ProteinEaten());
}

int UserTotals::FiberLeft() const
{
    return AmountLeft(FiberGoal(), FiberEaten());
}

float UserTotals::CaloriePercent() const
{
    // Measured against the plain goal, without the burned calories: 500 eaten of 2000 gives 0.75,
    // and overeating makes it negative.
    return 1 - ShareEaten(CaloriesEaten(), CalorieGoal());
}

float UserTotals::CarbPercent() const
{
    return ShareEaten(CarbsEaten(), CarbGoal());
}

float UserTotals::FatPercent() const
{
    return ShareEaten(FatEaten(), FatGoal());
}

float UserTotals::ProteinPercent() const
{
    return ShareEaten(ProteinEaten(), ProteinGoal());
}

float UserTotals::CarbGoalPercent() const
{
    // Grams become calories before the division: 200 g in a goal of 2000 calories is 200 * 4 /
    // 2000 = 0.4.
    return float(CarbGoal()) * CaloriesPerGramOfCarbs / float(CalorieGoal());
}

float UserTotals::FatGoalPercent() const
{
    return float(FatGoal()) * CaloriesPerGramOfFat / float(CalorieGoal());
}

float UserTotals::ProteinGoalPercent() const
{
    return float(ProteinGoal()) * CaloriesPerGramOfProtein / float(CalorieGoal());
}

int UserTotals::CarbBonus() const
{
    // Hands out the burned calories in the goal's own proportions, then turns them back into
    // grams: a share of 0.4 of 300 burned is 120 calories, or 30 g.
    return RoundToInt(CarbGoalPercent() * float(CaloriesBurned()) / CaloriesPerGramOfCarbs);
}

int UserTotals::FatBonus() const
{
    return RoundToInt(FatGoalPercent() * float(CaloriesBurned()) / CaloriesPerGramOfFat);
}

int UserTotals::ProteinBonus() const
{
    return RoundToInt(ProteinGoalPercent() * float(CaloriesBurned()) / CaloriesPerGramOfProtein);
}

int UserTotals::CaloriesInBank() const
{
    if (!FoodLogManager::Instance || (m_log && m_log->BankReset()))
        return 0;
    const bool rolling = UsesRollingBank();
    const int thisMonth = DateTime::Today().Month();
    double bank = 0;
    for (const DayLogPtr& log : FoodLogManager::Instance->GetLast30Logs()) {
        // A day without food adds nothing, and neither does one of another month unless the bank
        // is rolling.
        if (log->FoodCount() == 0 || (!rolling && log->LogDate().Month() != thisMonth))
            continue;
        // Drops what the logs before it in the list added, while the reset day's own balance still
        // counts: 200, then -50, then a reset day of 100 leave 100.
        if (log->BankReset())
            bank = 0;
        bank += log->CalorieBalance();
    }
    return TruncateToInt(bank);
}
