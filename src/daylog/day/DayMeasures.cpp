/*
 * Lets the user change a day's weight and water through number popups, and words the water for
 * display. Each edit converts the stored value to the unit shown, opens the popup through
 * AskForMeasure, and converts the answer back before it is stored. The screen is refreshed after
 * the log has changed, so that it draws the new value. LocalUser decides between metric and other
 * units and must be set.
 */
#include "daylog/day/DayMeasures.h"

#include "base/Numbers.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"

namespace {

constexpr float CupsPerLiter = 4.22675f;
constexpr float OuncesPerCup = 8;

NumberPopupText* AskForMeasure(UIState* screen, const QString& message, const QString& unit, float start,
                               std::function<void(float)> entered)
{
    NumberPopupText* popup = screen->Manager()->PushNumericPopup(message, {screen, std::move(entered)});
    popup->SetLabel(unit);
    popup->StartingValue = start;
    popup->IncrementAmount = 0.1f;
    return popup;
}

} // namespace

DayMeasures::DayMeasures(UIState* screen, DayLogPtr log)
    : m_screen(screen)
    , m_log(std::move(log))
{
}

void DayMeasures::EditWeight() const
{
    const bool metric = LocalUser::Instance->UsesMetric();
    // The callback holds a copy of this object, and with it a share in the log, because the answer
    // comes after this method has returned.
    const auto entered = [day = *this](float weight) {
        day.m_log->SetWeightRecord(BodyUnits::LocalToPounds(weight));
        day.m_log->SetDirty(true);
        day.m_screen->AttemptRefresh();
    };
    NumberPopupText* popup = AskForMeasure(m_screen, "Approximate Weight", metric ? "KG" : "Lbs",
                                           BodyUnits::LbsToLocal(m_log->WeightRecord()), entered);
    // Both limits are the same weight: 20 pounds are 9.07184 kilograms. The popup works in the
    // unit shown, so its limits have to be in that unit too.
    popup->Min = metric ? 9.07184f : 20;
    popup->Max = 999;
}

void DayMeasures::EditWaterDrank() const
{
    const bool metric = LocalUser::Instance->UsesMetric();
    const float cups = m_log->WaterDrankCups();
    // The unit is captured along with the callback, so the answer is read in the unit that the
    // popup showed. An answer of 1.5 liters is stored as 1.5 * 4.22675, about 6.34 cups.
    AskForMeasure(m_screen, "Change Water Drunk", metric ? "liters" : "cups",
                  metric ? float(RoundHalfEven(cups / CupsPerLiter, 1)) : cups,
                  [day = *this, metric](float amount) { day.SetWater(metric ? amount * CupsPerLiter : amount); });
}

void DayMeasures::ChangeWaterDrunkPortion() const
{
    if (m_log->WaterDrankCups() <= 0)
        return;
    NumberPopupText* popup = AskForMeasure(m_screen, QString("Adjust Water for Day %1").arg(m_log->Day()), "Cups",
                                           m_log->WaterDrankCups(), [day = *this](float cups) { day.SetWater(cups); });
    popup->Max = 0;
}

void DayMeasures::SetWater(float cups) const
{
    m_log->SetWaterDrankCups(cups);
    m_screen->AttemptRefresh();
}

QString DayMeasures::WaterText(float cups)
{
    // A glass is one cup here. For 2.5 cups the result is "2.5 glasses (20 oz)", or "0.6 Liters
    // (2.5 glasses)" in metric, where the liters keep one decimal even when it is zero.
    const QString glasses = FormatNumber(cups, u"###0.#") + " glasses";
    if (LocalUser::Instance->UsesMetric())
        return FormatNumber(cups / CupsPerLiter, u"###0.0") + " Liters (" + glasses + u')';
    return glasses + " (" + FormatNumber(cups * OuncesPerCup, u"####0.#") + " oz)";
}
