#pragma once

#include "ui/dialogs/DialogState.h"

#include <QValidator>

/// Asks for a typed number. Only `Complete` reports it; any other way out is silent.
class NumberPopupText : public DialogState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY changed)
    Q_PROPERTY(QString label READ Label NOTIFY changed)
    Q_PROPERTY(bool numberPad MEMBER m_numberPad NOTIFY changed)
    Q_PROPERTY(int characterLimit READ CharacterLimit NOTIFY changed)
    Q_PROPERTY(QValidator* validator READ Validator NOTIFY changed)
public:
    using NumericPopupClosed = Callback<void(int)>;
    using NumericPopupClosedFloat = Callback<void(float)>;

    NumberPopupText() { SetTitle("Enter Amount"); }

    // Set by the caller right after the push.
    float Min = 0;
    /// 0 stands for 9999.
    float Max = 99999;
    float StartingValue = 0;
    /// The dialog has no use for it.
    float IncrementAmount = 0;
    bool IsInteger = false;
    /// Gets the number rounded half to even, after the float callback.
    NumericPopupClosed OnClosedCallback;
    NumericPopupClosedFloat OnClosedCallbackFloat;
    std::function<QString(int)> FormatNumberFunction;
    std::function<QString(float)> FloatFormatNumberFunction;

    /// The unit beside the field.
    const QString& Label() const { return m_label; }
    void SetLabel(const QString& label) { Set(m_label, label); }
    /// What the field holds.
    const QString& Text() const { return m_text; }
    void SetText(const QString& text) { Set(m_text, text); }
    int CharacterLimit() const { return m_characterLimit; }
    QValidator* Validator() const { return m_validator; }

    /// The typed number within its bounds, as text for display.
    virtual QString ValidateInput() const;
    virtual void SetInputTypeToInt() { Set(m_numberPad, true); }
    virtual void SetInputTypeToFloat() {}
    /// Pops the dialog, then reports the number within its bounds; unreadable text counts as 0.
    Q_INVOKABLE virtual void Complete();

protected:
    void Start() override;

private:
    float EffectiveMax() const { return Max == 0 ? 9999 : Max; }

    QString m_label;
    QString m_text;
    int m_characterLimit = 9;
    bool m_numberPad = false;
    QValidator* m_validator = nullptr;
};
