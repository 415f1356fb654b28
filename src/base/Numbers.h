#pragma once

#include <QString>
#include <optional>

/// Whether a number's text is for the person (the device's decimal separator) or for a file or peer (always ".").
enum class NumberStyle { Device, Invariant };

/// Writes by a digit pattern such as "####0.##", "#0", "00" or "#,##0": "0" is a digit that always shows, "#" one that
/// shows when it counts, "," asks for groups of three. Halves go away from zero, judged on the value's 7 (float) or 15
/// (double) significant digits.
QString FormatNumber(float value, QStringView pattern, NumberStyle style = NumberStyle::Device);
QString FormatNumber(double value, QStringView pattern, NumberStyle style = NumberStyle::Device);
QString FormatNumber(int value, QStringView pattern, NumberStyle style = NumberStyle::Device);

/// The general text of a number, in at most 7 (float) or 15 (double) significant digits: "2.5", "1E-05", "1.5E+07".
QString GeneralText(float value, NumberStyle style = NumberStyle::Invariant);
QString GeneralText(double value, NumberStyle style = NumberStyle::Invariant);

QChar DecimalSeparator();

/// Read a finite number that has "." or "," as its decimal point and no grouping; blanks around it are ignored.
std::optional<float> ParseFloat(QStringView text);
std::optional<double> ParseDouble(QStringView text);
std::optional<int> ParseInt(QStringView text);
std::optional<int64_t> ParseInt64(QStringView text);

/// Halves go to the even neighbour.
double RoundHalfEven(double value, int decimals = 0);

// Conversions that are safe for any value: not-a-number gives 0 and the result stays within the range of int.
int RoundToInt(double value); ///< Halves go to the even neighbour.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// `part` / `whole`, or 0 when that is not finite.
float SafeRatio(float part, float whole);
