/*
 * Holds the built-in diet plans as constants and picks one by its type. The numbers in a goal are
 * the calorie multiplier, then the shares of carbohydrates, fat and protein, so their order
 * matters.
 */
#include "model/food/DietTemplate.h"

namespace Nutrition {

const DietTemplate DietTemplateDatabase::Default{
    "Track Tressin",
    "Balanced Meals (recommended)",
    DietTemplateType::Default,
    {{"Daily Goal", 1, 0.40f, 0.20f, 0.40f}},
};

const DietTemplate DietTemplateDatabase::Zolvi{
    "Low Carb",
    "Effective low carb diet",
    DietTemplateType::Zolvi,
    {{"Daily Goal", 1, 0.05f, 0.60f, 0.35f}},
};

const DietTemplate DietTemplateDatabase::HighProtein{
    "High Protein",
    "Perfect for building muscle",
    DietTemplateType::HighProtein,
    {{"Daily Goal", 1, 0.30f, 0.20f, 0.50f}},
};

// The week's total stays that of seven plain days: 5 × 0.95 + 2 × 1.125 = 4.75 + 2.25 = 7.
const DietTemplate DietTemplateDatabase::WeekendBreak{
    "Easy Weekends",
    "Extra calories on the weekend",
    DietTemplateType::WeekendBreak,
    {{"Weekday", 0.95f, 0.40f, 0.20f, 0.40f, "1111100"}, {"Weekend", 1.125f, 0.40f, 0.20f, 0.40f, "0000011"}},
};

const DietTemplate DietTemplateDatabase::CutBulk{
    "Cut/Bulk",
    "High protein - cycle between muscle gain and losing fat.",
    DietTemplateType::CutBulk,
    {{"Cut", 0.8f, 0.40f, 0.20f, 0.50f}, {"Bulk", 1, 0.35f, 0.15f, 0.50f, "0000000"}},
};

const DietTemplate& DietTemplateDatabase::CreateFromType(DietTemplateType type)
{
    // The default plan is left out of the list because it is what the loop falls through to.
    for (const DietTemplate* plan : {&Zolvi, &HighProtein, &WeekendBreak, &CutBulk}) {
        if (plan->TemplateType == type)
            return *plan;
    }
    return Default;
}

} // namespace Nutrition
