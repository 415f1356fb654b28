#pragma once

#include <QString>

/// A goal in the text-only form of early versions, which start-up turns into a `NutritionGoal`.
class NutritionProfile {
public:
    static constexpr QChar SEPERATOR = u'\u25B6';

    NutritionProfile() = default;
    explicit NutritionProfile(const QString& text) { LoadFromString(text); }

    QString Name;
    int CalorieGoal = 0;
    int CarbGoal = 0;
    int FatGoal = 0;
    int ProteinGoal = 0;

    QString ConvertToString() const;
    /// False, with the profile unchanged, when the text is not a name and four whole numbers.
    bool LoadFromString(const QString& text);

    bool operator==(const NutritionProfile& other) const = default;
};
