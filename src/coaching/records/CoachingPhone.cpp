/*
 * Formats phone numbers for display and reads function replies, without state: a number too short
 * to format comes back unchanged, an unreadable reply as nullopt.
 */
#include "coaching/records/CoachingPhone.h"

#include "base/Json.h"

QString CoachingPhone::PhoneDisplayFormatter(const QString& value)
{
    if (value.size() > 7)
        return "(" + value.left(3) + ") " + value.mid(3, 3) + "-" + value.mid(6);
    if (value.size() >= 4)
        return value.left(3) + "-" + value.mid(3);
    return value;
}

QString CoachingPhone::CoachNumberFormatter(const QString& number)
{
    // A shorter one would put the marks past its end.
    if (!number.startsWith("+1") || number.size() < 12)
        return number;
    QString shown = number;
    // The positions count the marks already put in: "+12025550123" becomes "+1 (202) 555 - 0123".
    shown.insert(2, " (");
    shown.insert(7, ") ");
    shown.insert(12, " - ");
    return shown;
}

std::optional<QString> CoachingPhone::ReplyResult(const QString& reply)
{
    if (reply.isEmpty())
        return std::nullopt;
    // With false as third argument, broken JSON gives a discarded value instead of an exception,
    // and is_object rejects it.
    const Json json = Json::parse(reply.toStdString(), nullptr, false);
    if (!json.is_object() || !json.contains("result") || !json["result"].is_string())
        return std::nullopt;
    return QString::fromStdString(json["result"].get<std::string>());
}

QString CoachingPhone::CountryText(const QString& country)
{
    return country == "US" ? "UNITED STATES" : "CANADA";
}
