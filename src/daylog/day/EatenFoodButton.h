#pragma once

#include "model/diary/EatenFood.h"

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
    bool HasOtherUnit() const;
    /// Shows the same portion in another unit: one that is asked for, or the serving's other one.
    void EditUnit() const;
    void ToggleServingType() const;
    void ChangeMealLabel() const;
    void PromptDeletion() const;

    static void ReportMissingFood(UIState* screen);

private:
    UIState* m_screen;
    Write m_update;
    Write m_remove;
};
