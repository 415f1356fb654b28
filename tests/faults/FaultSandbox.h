#pragma once

#include "driver/fixtures/DietSandbox.h"
#include "model/diary/FoodLogManager.h"
#include "model/user/LocalUser.h"
#include "support/FaultyProxy.h"

#include <QRandomGenerator>

/// The real app under seeded mistreatment, in a sandbox of `DietSandbox`'s kind. KINDORA_SEED picks another seed, for
/// hunting.
template <class Base>
class FaultsOn : public Base {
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

    /// A fault for the next few requests, of any method or of one.
    void SpoilSome(FaultyProxy& proxy)
    {
        static const std::array faults{FaultyProxy::Refuse,  FaultyProxy::CutRequest, FaultyProxy::CutReply,
                                       FaultyProxy::Hang,    FaultyProxy::HoldReply,  FaultyProxy::ServerError,
                                       FaultyProxy::HtmlPage};
        static const std::array methods{"", "POST", "PUT", "GET"};
        proxy.Spoil(faults[Below(faults.size())], methods[Below(methods.size())], {}, 1 + Below(3));
    }

    /// Gives requests a moment to get somewhere, then lets the app's time run on whether they did or not.
    static void Live(double seconds)
    {
        (void)RunUntil([] { return !OutsideWork::IsPending() && !FrameLoop::Instance().WantsFrame(); }, 0.05);
        PassTime(seconds);
    }

private:
    QRandomGenerator m_random{quint32(2 + qEnvironmentVariableIntValue("KINDORA_SEED"))};
};

using FaultSandbox = FaultsOn<DietSandbox>;
