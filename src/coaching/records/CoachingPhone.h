#pragma once

#include <QString>
#include <optional>

/// How coaching shows and checks phone numbers, and reads the server's replies about them.
namespace CoachingPhone {

/// Ten digits as (ddd) ddd-dddd, four to seven as ddd-dddd, fewer unchanged.
QString PhoneDisplayFormatter(const QString& value);
/// "+1" and ten digits as +1 (ddd) ddd - dddd; any other number unchanged.
QString CoachNumberFormatter(const QString& number);
/// The text under "result" of a cloud function's reply; none when the reply is empty, no JSON object, or has none.
std::optional<QString> ReplyResult(const QString& reply);
/// "UNITED STATES" for "US", else "CANADA".
QString CountryText(const QString& country);

} // namespace CoachingPhone
