/*
 * Formats numbers by a pattern or in general form, parses them from text and converts reals to int
 * within its range. Formatting first turns a finite value into decimal digits, so rounding and
 * padding work on those digits and not on the binary value; Join then adds the sign and the
 * decimal separator. Parsing has to use up the whole trimmed text, or it yields nothing. The int
 * conversions end in TruncateToInt, which deals with not-a-number and overflow.
 */
#include "base/Numbers.h"

#include "base/Clock.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace {

/// A magnitude as decimal digits without trailing zeros; `point` of them stand before the decimal point.
struct Digits {
    // The value must be finite, which both callers check first, because the code relies on finding
    // an exponent. With 7 significant digits, 123.45 is written as 1.234500e+02 and gives the
    // digits 12345 with point 3.
    Digits(double value, int significant)
    {
        char buffer[40];
        char* end =
            std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific, significant - 1)
                .ptr;
        char* exponent = std::find(buffer, end, 'e');
        std::copy_if(buffer, exponent, std::back_inserter(digits), [](char c) { return c != '.'; });
        point = std::stoi(std::string(exponent + 1, end)) + 1;
        Trim();
    }

    // The first dropped digit alone decides. For 9.96 to one decimal the digits are 996, point is
    // 1 and keep is 2: the 6 rounds up, both nines are removed, and a single 1 with point 2
    // remains, which reads as 10.
    void RoundTo(int decimals)
    {
        const int keep = point + decimals;
        if (keep >= int(digits.size()))
            return;
        const bool up = keep >= 0 && digits[keep] >= '5';
        digits.resize(std::max(keep, 0));
        if (up) {
            while (!digits.empty() && digits.back() == '9')
                digits.pop_back();
            if (digits.empty()) {
                digits.push_back('1');
                ++point;
            } else {
                ++digits.back();
            }
        }
        Trim();
    }

    void Trim()
    {
        // With nothing but zeros the search gives npos, and npos + 1 is 0, so all digits go. Zero
        // is therefore no digits and point 0.
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty())
            point = 0;
    }

    // Positions outside the digits read as zeros. That completes 1200 (digits 12, point 4) as well
    // as the fraction of 0.05 (digit 5, point -1).
    QString Range(int from, int to) const
    {
        QString text;
        for (int at = from; at < to; ++at)
            text += QLatin1Char(at >= 0 && at < int(digits.size()) ? digits[at] : '0');
        return text;
    }
    QString Whole() const { return Range(0, point); }
    QString Fraction() const { return Range(point, int(digits.size())); }

    std::string digits;
    int point = 0;
};

QString NotFiniteText(double value)
{
    return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
}

QString Join(bool negative, const QString& whole, const QString& fraction, NumberStyle style)
{
    const QString text = negative ? u'-' + whole : whole;
    return fraction.isEmpty() ? text : text + (style == NumberStyle::Device ? DecimalSeparator() : u'.') + fraction;
}

QString Format(double value, int significant, QStringView pattern, NumberStyle style)
{
    if (!std::isfinite(value))
        return NotFiniteText(value);
    const qsizetype dot = pattern.indexOf(u'.');
    const QString wholePattern = (dot < 0 ? pattern : pattern.left(dot)).toString().remove(u',');
    const QStringView fractionPattern = dot < 0 ? QStringView() : pattern.mid(dot + 1);
    const qsizetype firstZero = wholePattern.indexOf(u'0');

    Digits number(value, significant);
    number.RoundTo(int(fractionPattern.size()));
    // The least number of whole digits counts from the pattern's first "0": "00" asks for two,
    // while "#.#" asks for none and writes 0.5 as ".5".
    QString whole = number.Whole().rightJustified(firstZero < 0 ? 0 : wholePattern.size() - firstZero, u'0');
    if (pattern.contains(u',')) {
        const QString separator = style == NumberStyle::Device ? Clock::Locale().groupSeparator() : ",";
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, separator);
    }
    // The minus sign is dropped when rounding leaves no digits: -0.004 by "0.00" gives "0.00".
    return Join(value < 0 && !number.digits.empty(), whole,
                number.Fraction().leftJustified(fractionPattern.lastIndexOf(u'0') + 1, u'0'), style);
}

QString General(double value, int significant, NumberStyle style)
{
    if (!std::isfinite(value))
        return NotFiniteText(value);
    Digits number(value, significant);
    const int exponent = number.point - 1;
    // Exponents from -4 to significant - 1 are written plainly. The float 15000000 has exponent 7,
    // which is past that, so it becomes "1.5E+07".
    if (exponent > -5 && exponent < significant)
        return Join(value < 0, number.Whole().rightJustified(1, u'0'), number.Fraction(), style);
    number.point = 1;
    return Join(value < 0, number.Whole(), number.Fraction(), style) + (exponent < 0 ? "E-" : "E+")
           + QString::number(std::abs(exponent)).rightJustified(2, u'0');
}

template <class T>
std::optional<T> Parse(QStringView text)
{
    QByteArray bytes = text.trimmed().toLatin1().replace(',', '.');
    // from_chars accepts no plus sign, so one is removed; "+-5" keeps its plus and is refused.
    if (bytes.startsWith('+') && !bytes.startsWith("+-"))
        bytes.remove(0, 1);
    T value{};
    const auto [end, error] = std::from_chars(bytes.cbegin(), bytes.cend(), value);
    // from_chars stops at the first character it cannot use and accepts "inf" and "nan". These
    // checks refuse both, as well as "2.5" for an int and "1.234,5" for a real.
    if (error != std::errc() || end != bytes.cend() || !std::isfinite(double(value)))
        return std::nullopt;
    return value;
}

} // namespace

QString FormatNumber(float value, QStringView pattern, NumberStyle style)
{
    return Format(value, 7, pattern, style);
}

QString FormatNumber(double value, QStringView pattern, NumberStyle style)
{
    // At 15 digits 1.005 is exactly that, though its binary value lies slightly below, so "0.00"
    // gives 1.01.
    return Format(value, 15, pattern, style);
}

QString FormatNumber(int value, QStringView pattern, NumberStyle style)
{
    return Format(value, 15, pattern, style);
}

QString GeneralText(float value, NumberStyle style)
{
    return General(value, 7, style);
}

QString GeneralText(double value, NumberStyle style)
{
    return General(value, 15, style);
}

QChar DecimalSeparator()
{
    // Digits are always Latin here, so the separators of other scripts would look out of place.
    return Clock::Locale().decimalPoint() == u',' ? u',' : u'.';
}

std::optional<float> ParseFloat(QStringView text)
{
    return Parse<float>(text);
}

std::optional<double> ParseDouble(QStringView text)
{
    return Parse<double>(text);
}

std::optional<int> ParseInt(QStringView text)
{
    return Parse<int>(text);
}

std::optional<int64_t> ParseInt64(QStringView text)
{
    return Parse<int64_t>(text);
}

double RoundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // nearbyint follows the current rounding mode, by default to the nearest even: 0.125 to two
    // decimals goes through 12.5 and 12 to 0.12.
    return std::nearbyint(value * scale) / scale;
}

int RoundToInt(double value)
{
    return TruncateToInt(std::nearbyint(value));
}

int TruncateToInt(double value)
{
    // Clamping comes before the cast because casting a double beyond int's range is undefined; 3e9
    // gives INT_MAX. A not-a-number would pass through the clamp, so it is handled first.
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int FloorToInt(double value)
{
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value)
{
    return TruncateToInt(std::ceil(value));
}

float SafeRatio(float part, float whole)
{
    const float ratio = part / whole;
    return std::isfinite(ratio) ? ratio : 0;
}
