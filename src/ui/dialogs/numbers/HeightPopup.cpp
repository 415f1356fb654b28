/*
 * Splits a height in inches into feet and inches and also into centimetres, then reads back the
 * fields of the unit in use.
 */
#include "ui/dialogs/numbers/HeightPopup.h"

#include "base/Numbers.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"

#include <cmath>

void HeightPopup::Start()
{
    // A preview without a user starts at the setting's default.
    const LocalUser* user = LocalUser::Instance;
    const float height = StartingInches.value_or(user ? user->HeightInInches() : 68);
    // Rounded before the split, or 71.6 inches would read 5' 12".
    const int inches = TruncateToInt(std::round(height));
    m_metric = user && user->UsesMetric();
    FeetInput = QString::number(inches / 12);
    InchesInput = QString::number(inches % 12);
    // Uses the unrounded height, so the centimetres do not pick up the rounding to whole inches.
    CMInput = FormatNumber(BodyUnits::InchesToCM(height), u"#00");
    emit changed();
}

float HeightPopup::EnteredInches() const
{
    if (m_metric)
        return BodyUnits::CMtoInches(ParseFloat(CMInput).value_or(0));
    // 5 feet 11 gives 11 + 60 = 71.
    return float(ParseInt(InchesInput).value_or(0)) + 12 * float(ParseInt(FeetInput).value_or(0));
}

void HeightPopup::Submit()
{
    if (!IsOnStack())
        return;
    PopFromStack();
    // Empty fields count as 0 and are therefore reported as 1.
    OnClosedCallbackFloat(std::clamp(EnteredInches(), 1.0f, 1000.0f));
}
