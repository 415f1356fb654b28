/*
 * Edits a serving as two texts and hands the parsed size and unit to OnPortionCompleteCallback. A
 * tapped fraction goes through Setup like a preset size, and Submit closes the screen only after a
 * valid one.
 */
#include "common/portions/PortionPopup.h"

#include "base/Numbers.h"
#include "model/food/Calculator.h"
#include "ui/stack/UIManager.h"

void PortionPopup::Setup(float size, const QString& type)
{
    // Writes one to three decimals: 1 becomes "1.0", and a third becomes "0.333", which Submit
    // then reads back.
    Set(ServingSize, FormatNumber(size, u"0.0##"));
    Set(ServingType, type);
}

void PortionPopup::FractionTapped()
{
    const QStringList fractions{"1/8", "1/4", "1/3", "1/2", "2/3", "3/4"};
    const auto choose = [this, fractions](int row) {
        Setup(Nutrition::Calculator::FractionToDecimal(fractions[row]), ServingType);
    };
    Manager()->PushListSelectionPopup("Serving Size", fractions, -1, {this, choose});
}

void PortionPopup::Submit()
{
    // Keeps a second press from reporting the serving again after the screen has closed.
    if (!IsOnStack())
        return;
    const std::optional<float> size = ParseFloat(ServingSize);
    if (!size) {
        Manager()->ShowMessage("Please enter the serving size as a number.", "Okay", "Error");
    } else if (*size <= 0) {
        Manager()->ShowMessage("Serving size needs to be a number bigger than zero.", "Okay", "Error");
    } else {
        const QString type = ServingType.trimmed();
        OnPortionCompleteCallback(*size, type.isEmpty() ? "Serving" : type);
        Manager()->Remove(this);
    }
}
