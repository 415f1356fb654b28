/*
 * Holds one number within bounds and changes it through a held button, typed text or a popup. Each
 * of these paths ends in `SetValue`, which applies the bounds and signals the screen. A press
 * closes the keyboard first, and text that arrives while the keyboard is closed is ignored.
 */
#include "ui/dialogs/numbers/InlineNumericUpDown.h"

#include "base/Numbers.h"
#include "ui/dialogs/numbers/NumberPopupText.h"
#include "ui/stack/UIManager.h"

int InlineNumericUpDown::IntValue() const
{
    return RoundToInt(m_value);
}

void InlineNumericUpDown::SetValue(float value)
{
    // NaN fails every comparison below and would end up in `m_value`, so it leaves the old value
    // and sends no signal.
    if (std::isnan(value))
        return;
    // A bound between -1 and 1 takes hold only when the value passes it.
    const float held = value < MinValue ? MinValue : std::min(value, MaxValue);
    if (std::trunc(MaxValue) != 0)
        m_value = held;
    else if (value > MaxValue)
        m_value = MaxValue;
    if (std::trunc(MinValue) != 0)
        m_value = held;
    else if (value < MinValue)
        m_value = MinValue;
    emit changed();
    emit valueChanged(m_value);
}

QString InlineNumericUpDown::DisplayText() const
{
    if (FormatCallback)
        return FormatCallback(m_value);
    if (Increment < 1)
        return FormatNumber(m_value, u"########0.0");
    return FormatString.isEmpty() ? GeneralText(m_value, NumberStyle::Device) : FormatNumber(m_value, FormatString);
}

void InlineNumericUpDown::Press(float change)
{
    CloseKeyboard();
    m_stepping.Stop();
    m_stepping = Repeat(change);
}

Routine InlineNumericUpDown::Repeat(float change)
{
    constexpr double BetweenSteps = 3 * FrameLoop::FrameSeconds;
    Step(change);
    // The longer first wait keeps a short tap to a single step.
    co_await Seconds(BetweenSteps + 0.1);
    for (;;) {
        Step(change);
        co_await Seconds(BetweenSteps);
    }
}

void InlineNumericUpDown::Step(float change)
{
    float value = m_value + change;
    // The overshoot is dropped: with bounds 0 and 10, 9 plus 3 gives 0. Without `Loop`, `SetValue`
    // holds that 12 at 10.
    if (Loop && value > MaxValue)
        value = MinValue;
    else if (Loop && value < MinValue)
        value = MaxValue;
    SetValue(value);
}

void InlineNumericUpDown::AcceptKeyboardInput()
{
    if (!AllowTap || m_typing)
        return;
    m_typing = true;
    m_typedValue = false;
    emit changed();
}

void InlineNumericUpDown::KeyboardTextChanged(const QString& text)
{
    if (!m_typing)
        return;
    if (!text.isEmpty()) {
        m_typedValue = true;
        // Text that can't be read counts as 1.
        SetValue(ParseFloat(text).value_or(1));
    } else if (m_typedValue) {
        // Typing 7 and deleting it ends at `MinValue`; a field that was empty from the start
        // leaves the value alone.
        SetValue(MinValue);
    }
}

void InlineNumericUpDown::CloseKeyboard()
{
    if (std::exchange(m_typing, false))
        emit changed();
}

void InlineNumericUpDown::PopupInput(const QString& message)
{
    if (!UIManager::ManagerInstance)
        return;
    // This control's own bounds are not handed to the popup, so `SetValue` applies them to the
    // answer.
    const auto take = [this](int value) { SetValue(float(value)); };
    if (NumberPopupText* popup = UIManager::ManagerInstance->PushNumericPopup(message, true, {this, take}))
        popup->StartingValue = m_value;
}
