#include "shell/account/DeviceDiary.h"

#include "backend/account/FitnessUser.h"
#include "backend/records/Server.h"
#include "model/diary/FoodLogManager.h"
#include "model/food/FoodDatabase.h"
#include "shell/startup/OfflineDiary.h"
#include "shell/startup/QuickStart.h"

namespace {

/// A long diary may take any time, as long as it moves on.
constexpr double SecondsWithoutProgress = 15;

bool IsAtRest()
{
    return Server::Instance->IsIdle() && !FitnessUser::Instance->IsSaving()
           && !FoodLogManager::Instance->IsOpeningExtendedDays()
           && std::ranges::none_of(SaveableManagerBase::Managers(), &SaveableManagerBase::IsLoadingFromServer);
}

} // namespace

bool DeviceDiary::HasEntries()
{
    const DayLogPtr day = FoodLogManager::Instance->LatestLog();
    return FoodLogManager::Instance->GetLogCount() > 1
           || (day && (day->FoodCount() > 0 || day->WaterDrankCups() > 0 || !day->Notes().isEmpty()));
}

AccountFlows::Texts DeviceDiary::Guarded(AccountFlows::Texts texts)
{
    texts.diaryAtStake = [] { return !OfflineDiary::AwaitsAccount() && HasEntries(); };
    texts.forgetOtherAccount = OfflineDiary::ClearPreviousAccountsData;
    texts.sendDiary = Send;
    // The device goes on at once on a fresh anonymous account, yet starts again as a new one would, so that the
    // person can log into another account.
    texts.afterLogout = QuickStart::AskForAccountAtNextStart;
    return texts;
}

Promise<bool> DeviceDiary::Send(QObject* owner)
{
    if (OfflineDiary::AwaitsAccount())
        return Promise<bool>::Resolved(false);
    const Promise<bool> outcome;
    DeviceDiary* diary = Create<DeviceDiary>(owner);
    diary->SendAll(outcome);
    return outcome.Finally(diary, [diary](bool) { diary->Destroy(); });
}

Routine DeviceDiary::SendAll(Promise<bool> outcome)
{
    // A confirmed session saves the settings, and has `Server` repeat the uploads that failed in this run.
    FitnessUser::Instance->Refresh({this, [this](bool failed, QString) {
                                        m_failed = failed;
                                        ++m_steps;
                                    }});
    const bool answered = co_await Until([this] { return m_steps > 0; }, SecondsWithoutProgress);
    if (!answered || m_failed) {
        outcome.Resolve(false);
        co_return;
    }

    // What an earlier run left unsent shows only in a comparison with the backend's copies.
    connect(Server::Instance, &Server::syncEnded, this, [this] { ++m_steps; });
    for (SaveableManagerBase* manager : SaveableManagerBase::Managers()) {
        connect(manager, &SaveableManagerBase::serverLoadEnded, this, [this](bool failed) {
            m_failed |= failed;
            ++m_steps;
        });
        manager->LoadAllFromServer();
    }
    FoodDatabase::Instance->LoadOwnedFoodsFromServer();
    FoodLogManager::Instance->LoadExtendedDays();

    while (!m_failed && !IsAtRest()) {
        const int before = m_steps;
        const bool moved = co_await Until([&] { return m_steps != before || IsAtRest(); }, SecondsWithoutProgress);
        m_failed |= !moved;
    }
    outcome.Resolve(!m_failed
                    && std::ranges::none_of(SaveableManagerBase::Managers(), &SaveableManagerBase::HoldsUnsentRecords));
}
