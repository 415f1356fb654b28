/*
 * Steps a number while a button is held, or follows typed text, with each change going through
 * `SetValue` to stay within bounds. `OnSupression` ends both kinds of input and reports the
 * result. A popup that is uncovered again starts over from `StartingValue`.
 */
#include "ui/dialogs/numbers/NumericPopup.h"

#include "base/Log.h"
#include "base/Numbers.h"

void NumericPopup::SetValue(float value)
{
    // `Min` is applied last, so it wins where the bounds cross, and NaN becomes `Min` too.
    m_value = std::max(Min, Max != 0 && value > Max ? Max : value);
    emit changed();
}

QString NumericPopup::DisplayText() const
{
    if (FormatNumberFunction)
        return FormatNumberFunction(TruncateToInt(m_value));
    if (FloatFormatNumberFunction)
        return FloatFormatNumberFunction(m_value);
    return FormatNumber(m_value, IncrementAmount < 1 ? u"########0.0" : u"######");
}

void NumericPopup::Press(float direction)
{
    CloseKeyboard();
    m_repeat.Stop();
    m_repeat = Repeat(direction);
}

Routine NumericPopup::Repeat(float direction)
{
    // `counter` grows by 0.1 a step: about ten steps 0.1 s apart, ten more 0.06 s apart, then one
    // a frame, twice as large from 3 on. The loop ends by itself at the bound.
    for (float counter = 0; direction > 0 ? Max == 0 || m_value < Max : m_value > Min; counter += 0.1f) {
        SetValue(m_value + direction * IncrementAmount * (counter >= 3 ? 2.f : 1.f));
        if (counter < 2)
            co_await Seconds(counter < 1 ? 0.1 : 0.06);
        else
            co_await NextFrame();
    }
}

void NumericPopup::AcceptKeyboardInput()
{
    if (!m_allowKeyboard || m_typing)
        return;
    m_typedValue = false;
    Set(m_typing, true);
}

QString NumericPopup::KeyboardTextChanged(const QString& text)
{
    if (!m_typing)
        return {};
    QString kept = text.left(10);
    std::optional<float> value;
    if (IncrementAmount < 0.999f || OnClosedCallbackFloat) {
        if ((value = ParseFloat(kept))) {
            value = std::clamp(*value, 0.f, 9999.f);
            Log::Debug(Log::Ui, "Numeric Popup FLOAT change reached: " + GeneralText(*value));
        }
    } else if (const std::optional<int> whole = ParseInt(kept)) {
        value = float(*whole);
        // The field shows the number as it was read: "007" becomes "7".
        kept = QString::number(*whole);
    }

    m_typedValue |= value.has_value();
    // Once something readable was typed, clearing the field gives `Min`; before that, the value
    // stays.
    if (m_typedValue)
        SetValue(value.value_or(Min));
    return value ? kept : QString();
}

void NumericPopup::OnSupression()
{
    Popup::OnSupression();
    // The repeat has to end before the value is reported, or it would go on stepping under the
    // cover.
    Release();
    CloseKeyboard();
    if (m_cancelled)
        return;
    OnClosedCallback(TruncateToInt(m_value));
    // The trip through text limits the decimals: 1.004 goes out as 1.
    OnClosedCallbackFloat(ParseFloat(FormatNumber(m_value, u"#######0.##")).value_or(m_value));
}

void NumericPopup::OnUnsupressed()
{
    Popup::OnUnsupressed();
    SetValue(StartingValue);
}
