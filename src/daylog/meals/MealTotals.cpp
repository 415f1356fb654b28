/*
 * Turns a meal's calories and its three nutrients into display texts and energy shares, with the
 * percent texts worked out last from those shares.
 */
#include "daylog/meals/MealTotals.h"

#include "base/Numbers.h"
#include "daylog/meals/MealParts.h"
#include "model/food/Meal.h"

MealTotals MealTotals::Of(const Meal& meal)
{
    const float carbs = meal.NetCarbs();
    const float fat = meal.Fat();
    const float protein = meal.Protein();
    // At 4, 9 and 4 calories a gram, 30 g carbs, 10 g fat and 20 g protein give 120 + 90 + 80 =
    // 290, so the carbs' share is 120 / 290, about 0.41. The calorie text uses the meal's own
    // figure, which may differ from this sum.
    const float energy = 4 * carbs + 9 * fat + 4 * protein;
    MealTotals totals{FormatNumber(float(meal.Calories()), u"#####0"),
                      MealParts::GramsText(carbs, BaseFood::NetCarbsName()),
                      MealParts::GramsText(fat, "Fat"),
                      MealParts::GramsText(protein, "Protein"),
                      SafeRatio(4 * carbs, energy),
                      SafeRatio(9 * fat, energy),
                      SafeRatio(4 * protein, energy)};
    totals.CarbsPercent = PercentText(totals.CarbsShare);
    totals.FatPercent = PercentText(totals.FatShare);
    totals.ProteinPercent = PercentText(totals.ProteinShare);
    return totals;
}

QString MealTotals::PercentText(float share)
{
    return FormatNumber(100 * share, u"##0") + "%";
}
