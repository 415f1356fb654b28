#pragma once

#include "ui/dialogs/Popup.h"

/// Asks for a number with buttons that repeat, ever faster, while held. It reports whenever it is covered or popped,
/// unless it was cancelled.
class NumericPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ DisplayText NOTIFY changed)
    Q_PROPERTY(QString label READ Label NOTIFY changed)
    Q_PROPERTY(bool allowKeyboard READ AllowKeyboard NOTIFY changed)
    Q_PROPERTY(bool typing READ IsTyping NOTIFY changed)
public:
    using NumericPopupClosed = Callback<void(int)>;
    using NumericPopupClosedFloat = Callback<void(float)>;

    NumericPopup() { Setup("Done", true); }

    // Set by the caller right after the push.
    float Min = 0;
    /// 0 for no upper bound.
    float Max = 99999;
    float StartingValue = 0;
    /// Below 1, decimals are shown and can be typed.
    float IncrementAmount = 0;
    /// Gets the number without its decimals, before the float callback gets it with two at most.
    NumericPopupClosed OnClosedCallback;
    NumericPopupClosedFloat OnClosedCallbackFloat;
    std::function<QString(int)> FormatNumberFunction;
    std::function<QString(float)> FloatFormatNumberFunction;

    float Value() const { return m_value; }
    void SetValue(float value);
    QString DisplayText() const;
    const QString& Label() const { return m_label; }
    void SetLabel(const QString& label) { Set(m_label, label); }
    bool AllowKeyboard() const { return m_allowKeyboard; }
    void SetAllowKeyboard(bool allow) { Set(m_allowKeyboard, allow); }

    /// The button went down: steps at once, and on until `Release`.
    Q_INVOKABLE void TapUp() { Press(1); }
    Q_INVOKABLE void TapDown() { Press(-1); }
    Q_INVOKABLE void Release() { m_repeat.Stop(); }

    bool IsTyping() const { return m_typing; }
    Q_INVOKABLE void AcceptKeyboardInput();
    /// The value follows what is typed. Returns what the field is to hold: nothing for unreadable text.
    Q_INVOKABLE QString KeyboardTextChanged(const QString& text);
    Q_INVOKABLE void CloseKeyboard() { Set(m_typing, false); }

protected:
    void Start() override { SetValue(StartingValue); }
    void OnSupression() override;
    void OnUnsupressed() override;

private:
    void Press(float direction);
    Routine Repeat(float direction);

    float m_value = 0;
    QString m_label;
    Routine m_repeat;
    bool m_allowKeyboard = true;
    bool m_typing = false;
    bool m_typedValue = false;
};
