/*
 * Turns a day's status into one line of fields separated by bars and back again. Both directions
 * rely on the position of each field, so the order in `ToText` and the indexes in `Parse` must
 * change together, and new fields belong at the end.
 */
#include "model/user/FriendStatus.h"

#include "base/AppInfo.h"
#include "base/Log.h"
#include "base/Numbers.h"

namespace {

/// The moment travels as the number of ticks since this one.
DateTime StatusEpoch()
{
    return {1601, 1, 1, 0, 0, 0, DateTimeKind::Utc};
}

} // namespace

QString FriendStatus::ToText() const
{
    const auto flag = [](bool value) { return QString(value ? "True" : "False"); };
    QStringList fields{QString::number((UpdatedAtUtc - StatusEpoch()).Ticks()), QString::number(CaloriesEaten),
                       QString::number(CalorieGoal)};
    // These six take positions 3 to 8, after the moment and the two calorie counts.
    for (const double grams : {CarbsEaten, CarbGoal, FatEaten, FatGoal, ProteinEaten, ProteinGoal})
        fields << GeneralText(grams);
    fields << flag(FastedToday) << GeneralText(FastMinutes) << flag(IsFasting) << QString::number(CaloriesBurned)
           << Edition << Icon;
    return fields.join(u'|');
}

std::optional<FriendStatus> FriendStatus::Parse(const QString& text)
{
    if (text.size() <= 4)
        return std::nullopt;
    const QStringList fields = text.split(u'|');
    // Eleven fields reach up to the fasting minutes at position 10. The four after that may be
    // missing: `value` then gives an empty text, which reads as false, 0 or no icon.
    if (fields.size() < 11) {
        Log::Warning(Log::Model, "Status data was wrong: " + text);
        return std::nullopt;
    }
    const auto whole = [&](int at) { return ParseInt(fields.value(at)).value_or(0); };
    const auto number = [&](int at) { return ParseFloat(fields.value(at)).value_or(0); };
    const auto flag = [&](int at) { return fields.value(at).compare(u"True", Qt::CaseInsensitive) == 0; };
    // An unreadable or negative count becomes 0, which is the epoch itself.
    const int64_t ticks = std::clamp<int64_t>(ParseInt64(fields[0]).value_or(0), 0, DateTime::MaxTicks);
    return FriendStatus{
        .UpdatedAtUtc = StatusEpoch() + TimeSpan::FromTicks(ticks),
        .CaloriesEaten = whole(1),
        .CalorieGoal = whole(2),
        .CarbsEaten = number(3),
        .CarbGoal = number(4),
        .FatEaten = number(5),
        .FatGoal = number(6),
        .ProteinEaten = number(7),
        .ProteinGoal = number(8),
        .FastedToday = flag(9),
        .FastMinutes = number(10),
        .IsFasting = flag(11),
        .CaloriesBurned = whole(12),
        .Edition = fields.value(13, AppInfo::Current().ProductName),
        .Icon = fields.value(14),
    };
}
