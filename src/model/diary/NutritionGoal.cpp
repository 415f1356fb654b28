/*
 * Keeps a goal's weekday schedule as a string of seven flags, brought to that length on reading
 * and on writing, and changes a single day by replacing one character and storing the whole string
 * again.
 */
#include "model/diary/NutritionGoal.h"

#include "base/Log.h"

namespace {

constexpr int ScheduleLength = 7;

QString AsWholeWeek(const QString& days)
{
    // Short text is filled up with zeros and long text is cut: "101" becomes "1010000".
    return days.leftJustified(ScheduleLength, u'0', true);
}

} // namespace

NutritionGoal::NutritionGoal()
{
    PublicRead = false;
    PublicWrite = false;
    SetDisplayName(DisplayName());
    SetCalorieGoal(CalorieGoal());
    SetCarbGoal(CarbGoal());
    SetFatGoal(FatGoal());
    SetProteinGoal(ProteinGoal());
    SetFiberGoal(FiberGoal());
    // Nothing is stored yet, so this writes seven zeros and a new goal applies on no day.
    SetScheduledDays(ScheduledDays());
}

QString NutritionGoal::ScheduledDays() const
{
    // A file or a download bypasses the setter, and may hold any length.
    return AsWholeWeek(Get<QString>(QStringLiteral("ScheduledDays"), AsWholeWeek({})));
}

void NutritionGoal::SetScheduledDays(const QString& days)
{
    if (days.size() < ScheduleLength)
        Log::Warning(Log::Model, "PROGRAMMING ERROR: Scheduled days was set too short");
    else if (days.size() > ScheduleLength)
        Log::Warning(Log::Model, "PROGRAMMING ERROR: Scheduled days was set too long");
    Set(QStringLiteral("ScheduledDays"), AsWholeWeek(days));
}

void NutritionGoal::SetScheduledDay(int day, bool isScheduled)
{
    if (day < 0 || day >= ScheduleLength)
        return;
    QString days = ScheduledDays();
    // The index is within the string because the getter has already padded it to seven.
    days[day] = isScheduled ? u'1' : u'0';
    Log::Debug(Log::Model, days);
    SetScheduledDays(days);
}

bool NutritionGoal::ScheduledForDay(int day) const
{
    return day >= 0 && day < ScheduleLength && ScheduledDays().at(day) == u'1';
}
