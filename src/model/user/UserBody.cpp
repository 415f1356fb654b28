/*
 * Takes the body values from the diary where it has them and from stored settings where it does
 * not. The weight setters write the setting and the day log together, because the getters prefer
 * the log and would otherwise go on showing its old weight. The current weight belongs to the
 * latest log and the start weight to day 1, whichever day is on screen.
 */
#include "model/user/UserBody.h"

#include "backend/services/SaveSystem.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "model/diary/FoodLogManager.h"
#include "model/food/BodyUnits.h"
#include "model/user/SettingStore.h"

namespace {

DayLogPtr LatestDayLog()
{
    return FoodLogManager::Instance ? FoodLogManager::Instance->LatestLog() : nullptr;
}

DayLogPtr FirstDayLog()
{
    return FoodLogManager::Instance ? FoodLogManager::Instance->GetLog(1) : nullptr;
}

void RecordWeight(const QString& key, const DayLogPtr& log, float pounds)
{
    WriteSetting(SettingStore::User, key, pounds);
    if (log) {
        log->SetWeightRecord(pounds);
        log->SetDirty(true);
    }
}

} // namespace

float UserBody::CurrentWeightInLbs() const
{
    const DayLogPtr log = LatestDayLog();
    return log ? log->WeightRecord() : StoredCurrentWeightInLbs();
}

float UserBody::StoredCurrentWeightInLbs() const
{
    return ReadSetting(SettingStore::User, "CurrentWeightInLbs", 150.0f);
}

void UserBody::SetCurrentWeightInLbs(float pounds)
{
    RecordWeight("CurrentWeightInLbs", LatestDayLog(), pounds);
}

float UserBody::StartWeightInLbs() const
{
    const DayLogPtr log = FirstDayLog();
    // Reads the device's copy directly, which `RecordWeight` leaves there on each write. Without
    // one, the start weight equals the current weight.
    return log ? log->WeightRecord() : SaveSystem::GetFloat("StartWeightInLbs", CurrentWeightInLbs());
}

void UserBody::SetStartWeightInLbs(float pounds)
{
    const DayLogPtr log = FirstDayLog();
    RecordWeight("StartWeightInLbs", log, pounds);
    if (log)
        Log::Debug(Log::Model, "Set day 1 weight!");
}

int UserBody::Age() const
{
    // Counts from the first of the birth month: 10,949 days give 29, and 10,950 give 30.
    return TruncateToInt((DateTime::Now() - DateTime(BirthYear(), BirthMonth(), 1)).TotalDays() / 365);
}

QString UserBody::FormattedHeight() const
{
    if (UsesMetric())
        return QString::number(RoundToInt(BodyUnits::InchesToCM(HeightInInches()))) + " CM";
    // Rounded to whole inches first, so 67.6 counts as 68.
    return BodyUnits::FeetAndInches(TruncateToInt(std::round(HeightInInches())));
}

bool UserBody::IsMale() const
{
    const QString gender = UserGender();
    if (gender == u"Male" || gender == u"Female")
        return gender == u"Male";
    // Equal weights count as true: 150 now with a goal of 150.
    return CurrentWeightInLbs() <= GoalWeightInLbs();
}
