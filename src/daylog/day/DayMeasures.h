#pragma once

#include "model/diary/DayLog.h"

class UIState;

/// Asks for a day's weight and water, which are stored in pounds and cups whatever the user's units.
class DayMeasures {
public:
    /// The screen is refreshed after each change.
    DayMeasures(UIState* screen, DayLogPtr log);

    void EditWeight() const;
    /// In the user's units.
    void EditWaterDrank() const;
    /// In cups, and only when there is water.
    void ChangeWaterDrunkPortion() const;

    /// "4 glasses (32 oz)" or "0.9 Liters (4 glasses)".
    static QString WaterText(float cups);

private:
    void SetWater(float cups) const;

    UIState* m_screen;
    DayLogPtr m_log;
};
