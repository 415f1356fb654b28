#pragma once

#include "driver/fixtures/DietSandbox.h"
#include "model/diary/FoodLogManager.h"
#include "model/user/LocalUser.h"

#include <QRandomGenerator>

/// The real app under seeded mistreatment. KINDORA_SEED picks another seed, for hunting.
class FaultSandbox : public DietSandbox {
protected:
    /// The ids of the entries of each date that has any.
    using Diary = std::map<DateTime, QStringList>;

    static Diary DiaryOf(const std::vector<DayLogPtr>& logs)
    {
        Diary diary;
        for (const DayLogPtr& log : logs) {
            for (const EatenFood& entry : log->FoodToday())
                diary[log->LogDate()].append(entry.InstanceID);
        }
        return diary;
    }

    static Diary DiaryOnDevice()
    {
        return DiaryOf(FoodLogManager::Instance->GetLogsInRange(DateTime::MinValue(), DateTime::MaxValue()));
    }

    static DayLogPtr EatOn(int daysAgo, const QString& food = "egg")
    {
        const DayLogPtr log = FoodLogManager::Instance->CreateLog(DateTime::Today().AddDays(-daysAgo), true);
        log->AddFood(EatenFood(food, 1));
        return log;
    }

    int Below(qsizetype bound) { return m_random.bounded(int(bound)); }

private:
    QRandomGenerator m_random{quint32(2 + qEnvironmentVariableIntValue("KINDORA_SEED"))};
};
