/*
 * Lets a person type a number and hands it to two callbacks. `Start` fills the field from what the
 * caller set and picks the validator, so those values must be in place before it runs. `Complete`
 * reads the text, pops the dialog, applies the bounds and reports.
 */
#include "ui/dialogs/numbers/NumberPopupText.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "ui/dialogs/numbers/Validators.h"

namespace {

/// Unlike `std::clamp`, content with bounds that cross.
float HoldBetween(float value, float min, float max)
{
    return value < min ? min : std::min(value, max);
}

} // namespace

void NumberPopupText::Start()
{
    // Keeps a number pad that `SetInputTypeToInt` asked for earlier.
    m_numberPad |= IsInteger;
    m_text = FormatNumber(StartingValue, IsInteger ? u"###" : u"##0.0#");
    // The upper bound's own text sets the length, with two more characters when decimals are
    // allowed.
    const qsizetype limit = GeneralText(EffectiveMax()).size() + (IsInteger ? 0 : 2);
    // A field that cut its starting text short would change the value behind the person's back.
    m_characterLimit = int(std::max(limit, m_text.size()));
    // With a comma as separator, this validator turns a typed "." into one.
    if (!IsInteger && DecimalSeparator() == u',')
        m_validator = new EuropeDecimal(this);
    else
        m_validator =
            new QRegularExpressionValidator(QRegularExpression(IsInteger ? "-?[0-9]*" : "-?[0-9]*[.,]?[0-9]*"), this);
    emit changed();
}

QString NumberPopupText::ValidateInput() const
{
    Log::Debug(Log::Ui, "VALIDATING INPUT");
    const float value = HoldBetween(ParseFloat(m_text).value_or(0), Min, Max);
    if (FormatNumberFunction)
        return FormatNumberFunction(RoundToInt(value));
    return FloatFormatNumberFunction ? FloatFormatNumberFunction(value) : GeneralText(value, NumberStyle::Device);
}

void NumberPopupText::Complete()
{
    // A call after the dialog has left the stack does nothing, so the number isn't reported twice.
    if (!IsOnStack())
        return;
    static const QRegularExpression unsignedDecimal(QRegularExpression::anchoredPattern("[0-9]*[.,]?[0-9]*"));
    const float typed = unsignedDecimal.match(m_text).hasMatch() ? ParseFloat(m_text).value_or(0) : 0;
    Log::Debug(Log::Ui, QString("NUMBER DEBUG: option 2 is %1 Region settings say seperator is: %2 original is %3")
                            .arg(GeneralText(typed), DecimalSeparator(), m_text));
    PopFromStack();
    const float value = HoldBetween(typed, Min, EffectiveMax());
    OnClosedCallbackFloat(value);
    // 2.5 is reported here as 2, while the float callback gets 2.5.
    OnClosedCallback(RoundToInt(value));
}
