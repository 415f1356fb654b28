/*
 * Checks a field by rebuilding its text one character at a time, so pasted text meets the same
 * rules as typed text. The base class runs the loop, and the subclasses decide on each character
 * from the text accepted before it.
 */
#include "ui/dialogs/numbers/Validators.h"

#include "base/Log.h"
#include "base/Numbers.h"

QValidator::State CharacterValidator::validate(QString& input, int&) const
{
    QString accepted;
    for (const QChar typed : std::as_const(input)) {
        const std::optional<QChar> character = Validate(accepted, typed);
        if (!character)
            return Invalid;
        accepted += *character;
    }
    // Written back only when each character passed. Replacements are one for one, so the length
    // and the cursor position stay valid.
    input = accepted;
    return Acceptable;
}

EuropeDecimal::EuropeDecimal(QObject* parent)
    : CharacterValidator(parent)
    , seperator(DecimalSeparator())
{
}

std::optional<QChar> EuropeDecimal::Validate(const QString& text, QChar typed) const
{
    if (typed >= u'0' && typed <= u'9')
        return typed;
    if (typed != u'.' && typed != seperator) {
        Log::Debug(Log::Ui, "NOT ALLOWING CHARACTER");
        return std::nullopt;
    }
    if (text.contains(u'.') || text.contains(seperator)) {
        Log::Debug(Log::Ui, "NOT ALLOWING MORE PUNCTUATION");
        return std::nullopt;
    }
    // With a comma as separator, "3.5" becomes "3,5".
    return seperator;
}

QString DecimalValidator::AllowedCharacters() const
{
    // No character passes for this kind, so only empty text is acceptable.
    if (keyboardType == Keyboard::Other)
        return {};
    return keyboardType == Keyboard::NumberPad ? "0123456789-" : "0123456789-.,";
}

std::optional<QChar> DecimalValidator::Validate(const QString& text, QChar typed) const
{
    const auto isSeparator = [this](QChar character) { return decimalSeparators.contains(character); };
    if (!AllowedCharacters().contains(typed))
        return std::nullopt;
    // "." and "," share one count: with a maximum of 1, "1.5" takes no further comma.
    if (isSeparator(typed) && std::count_if(text.begin(), text.end(), isSeparator) >= maxDecimalSeparators)
        return std::nullopt;
    return typed;
}
