#pragma once

#include "daylog/day/EatenFoodCategory.h"
#include "model/diary/DayLog.h"

class UIState;

/// What can be done to one logging of a meal; like `EatenFoodButton`, a value of which each dialog keeps a copy.
class MealButton {
public:
    /// The screen is refreshed after each change.
    MealButton(UIState* screen, DayLogPtr log, QString group);

    void EditPortion() const;
    void ChangeMealLabel() const;
    void PromptDeletion() const;

private:
    /// As the log has it now; nothing when its entries or its recipe are gone.
    std::optional<EatenMeal> Read() const;
    void SetServings(float servings) const;
    void SetMealLabel(const QString& label) const;

    UIState* m_screen;
    DayLogPtr m_log;
    QString m_group;
};
