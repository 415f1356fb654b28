#pragma once

#include "daylog/day/DayLogRow.h"
#include "model/diary/EatenFood.h"

class DayLog;
class UIState;

/// What can be done to the entry of one row, in a day log or in a meal that is being built.
///
/// Closing a dialog rebuilds the rows before its answer arrives, so each dialog keeps a copy of this value.
class EatenFoodButton {
public:
    /// Stores the change and redraws the screen.
    using Write = std::function<void(const EatenFood&)>;

    EatenFoodButton(UIState* screen, EatenFood entry, Write update, Write remove);

    EatenFood ConsumedItem;

    void EditPortion() const;
    /// The grams that so many servings of the entry come to, as " (57g)"; empty when its serving is not in a unit of
    /// weight.
    QString EditPortionFormatter(float portion) const { return ConsumedItem.GetPortionString(portion); }
    bool HasOtherUnit() const;
    /// Shows the same portion in another unit: one that is asked for, or the serving's other one.
    void EditUnit() const;
    void ToggleServingType() const;
    void ChangeMealLabel() const;
    void PromptDeletion() const;

    static void ReportMissingFood(UIState* screen);
    /// Regroups the entries of the day after their rows were put in a new order: an entry that follows a meal's row in
    /// its section becomes a part of that logging of the meal, and its recipe gains the food in proportion; one above
    /// every meal row stands alone.
    static void AssignMeals(DayLog& log, const std::vector<DayLogRow>& rows);

private:
    UIState* m_screen;
    Write m_update;
    Write m_remove;
};
