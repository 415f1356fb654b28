/*
 * Turns a profile into text, its name and four numbers joined by a separator, and back again,
 * checking all the fields before it changes a member.
 */
#include "model/diary/NutritionProfile.h"

#include "base/Log.h"
#include "base/Numbers.h"

#include <QStringList>

QString NutritionProfile::ConvertToString() const
{
    QString text = Name;
    for (const int number : {CalorieGoal, CarbGoal, FatGoal, ProteinGoal})
        text += SEPERATOR + QString::number(number);
    return text;
}

bool NutritionProfile::LoadFromString(const QString& text)
{
    const QStringList fields = text.split(SEPERATOR);
    const auto isNumber = [](const QString& field) { return ParseInt(field).has_value(); };
    // A name that contains the separator gives more than five fields and is refused. The
    // dereferences below rely on this check.
    if (fields.size() != 5 || !std::all_of(fields.begin() + 1, fields.end(), isNumber)) {
        Log::Warning(Log::Model,
                     QString("NutritionProfile data was invalid, only found %1 fields!!").arg(fields.size()));
        Log::Debug(Log::Model, text);
        return false;
    }
    Name = fields[0];
    CalorieGoal = *ParseInt(fields[1]);
    CarbGoal = *ParseInt(fields[2]);
    FatGoal = *ParseInt(fields[3]);
    ProteinGoal = *ParseInt(fields[4]);
    return true;
}
