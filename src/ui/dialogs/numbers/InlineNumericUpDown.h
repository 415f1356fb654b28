#pragma once

#include "engine/Component.h"

#include <QtQml/qqml.h>

/// A number inside a screen, with buttons that repeat while held; a tap on the number lets it be typed.
///
/// A screen makes it with `Component::Create<InlineNumericUpDown>(this, min, max, start)` and shows it with
/// `InlineNumericUpDownView { control: screen.sets }`.
class InlineNumericUpDown : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(float value READ Value NOTIFY changed)
    Q_PROPERTY(QString text READ DisplayText NOTIFY changed)
    Q_PROPERTY(bool typing READ IsTyping NOTIFY changed)
public:
    explicit InlineNumericUpDown(float minValue = 0, float maxValue = 0, float startingValue = 1)
        : StartingValue(startingValue)
        , MinValue(minValue)
        , MaxValue(maxValue)
    {
    }

    float StartingValue;
    /// A bound of 0 is a real bound.
    float MinValue;
    float MaxValue;
    /// Stepping past one bound goes on at the other.
    bool Loop = false;
    float Increment = 1;
    bool AllowTap = true;
    std::function<QString(float)> FormatCallback;
    /// The digit pattern when `Increment` is 1 or more.
    QString FormatString;

    float Value() const { return m_value; }
    int IntValue() const;
    void SetValue(float value);
    QString DisplayText() const;

    /// The button went down: steps at once, and on until `Release`.
    Q_INVOKABLE void Up() { Press(Increment); }
    Q_INVOKABLE void Down() { Press(-Increment); }
    Q_INVOKABLE void Release() { m_stepping.Stop(); }

    bool IsTyping() const { return m_typing; }
    Q_INVOKABLE void AcceptKeyboardInput();
    /// The value follows what is typed.
    Q_INVOKABLE void KeyboardTextChanged(const QString& text);
    Q_INVOKABLE void CloseKeyboard();
    /// Asks for a whole number in the number dialog instead.
    Q_INVOKABLE void PopupInput(const QString& message);

signals:
    /// After every write of the value, changed or not.
    void valueChanged(float value);
    void changed();

protected:
    void Awake() override { m_value = StartingValue; }

private:
    void Press(float change);
    Routine Repeat(float change);
    void Step(float change);

    float m_value = 0;
    Routine m_stepping;
    bool m_typing = false;
    bool m_typedValue = false;
};
