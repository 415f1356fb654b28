#pragma once

#include <QString>
#include <vector>

namespace Nutrition {

enum class DietTemplateType { Default, Zolvi, HighProtein, WeekendBreak, CutBulk };

/// A built-in diet plan: how to turn the user's daily calories into one or two nutrition goals.
struct DietTemplate {
    /// One goal of a plan; the percentages are shares of the calories, from 0 to 1.
    struct NutritionGoalTemplate {
        QString GoalName;
        float CalorieMultiplier = 1;
        float CarbPercent = 0.30f;
        float FatPercent = 0.20f;
        float ProteinPercent = 0.50f;
        /// One character a weekday, Sunday first.
        QString Schedule = "1111111";
    };

    QString DisplayName;
    QString Description;
    DietTemplateType TemplateType = DietTemplateType::Default;
    std::vector<NutritionGoalTemplate> NutritionGoals;
};

/// The five plans.
struct DietTemplateDatabase {
    static const DietTemplate Default;
    static const DietTemplate Zolvi;
    static const DietTemplate HighProtein;
    static const DietTemplate WeekendBreak;
    static const DietTemplate CutBulk;

    /// The default plan for a number that names none.
    static const DietTemplate& CreateFromType(DietTemplateType type);
};

} // namespace Nutrition
