#pragma once

#include <QValidator>
#include <QtQml/qqml.h>

/// Judges a field's text one character at a time, and may put another character in the place of a typed one.
class CharacterValidator : public QValidator {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QValidator::QValidator;

    /// The character to add to `text` for the typed one; nothing refuses it.
    virtual std::optional<QChar> Validate(const QString& text, QChar typed) const = 0;
    State validate(QString& input, int& position) const override;
};

/// Takes digits and one decimal separator, for which "." may be typed: for devices that write decimals with a comma.
class EuropeDecimal : public CharacterValidator {
public:
    explicit EuropeDecimal(QObject* parent = nullptr);

    QChar seperator;

    std::optional<QChar> Validate(const QString& text, QChar typed) const override;
};

/// Keeps a field to the characters of its kind of keyboard: `validator: DecimalValidator {}`.
class DecimalValidator : public CharacterValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Keyboard keyboardType MEMBER keyboardType NOTIFY changed)
    Q_PROPERTY(int maxDecimalSeparators MEMBER maxDecimalSeparators NOTIFY changed)
public:
    enum class Keyboard { DecimalPad, NumbersAndPunctuation, NumberPad, Other };
    Q_ENUM(Keyboard)

    Keyboard keyboardType = Keyboard::DecimalPad;
    int maxDecimalSeparators = 1;
    QString decimalSeparators = ".,";

    QString AllowedCharacters() const;
    std::optional<QChar> Validate(const QString& text, QChar typed) const override;
};
