#pragma once

#include "base/DateTime.h"

/// A user's day as friends see it, and the one line of text in which it travels between devices.
struct FriendStatus {
    DateTime UpdatedAtUtc;
    int CaloriesEaten = 0;
    int CalorieGoal = 0;
    float CarbsEaten = 0;
    float CarbGoal = 0;
    float FatEaten = 0;
    float FatGoal = 0;
    float ProteinEaten = 0;
    float ProteinGoal = 0;
    bool FastedToday = false;
    double FastMinutes = 0;
    bool IsFasting = false;
    int CaloriesBurned = 0;
    QString Edition;
    /// The name of a built-in icon, the address of an uploaded picture, or empty.
    QString Icon;

    QString ToText() const;
    /// Nothing for a text with too few fields. A field that is missing or unreadable keeps its default.
    static std::optional<FriendStatus> Parse(const QString& text);
};
