/*
 * Brings the running app back in step with the server. Refresh checks the connection, then the
 * session, then loads what is owed, and reads the diary again if the user asked or another device
 * used the account last. Whatever still lags is left to RetryLater, whose single timer calls
 * Refresh again at growing intervals. `m_loadOwed` and `m_retries` carry the state between these
 * steps, and no retry is set before BeginWatching.
 */
#include "shell/startup/SessionKeeper.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "backend/records/Server.h"
#include "backend/rest/ParseConnection.h"
#include "base/Log.h"
#include "common/fasting/ScheduledFasts.h"
#include "device/Device.h"
#include "model/diary/FastLogManager.h"
#include "model/diary/FoodLogManager.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "shell/native/MealReminders.h"
#include "shell/startup/OfflineDiary.h"
#include "shell/startup/StartupChores.h"

namespace {

/// The pause before a retry doubles from the first to the longest.
constexpr double FirstRetrySeconds = 10;
constexpr double LongestRetrySeconds = 600;
/// How long a reload keeps the screen waiting for one answer.
constexpr double ReloadPatienceSeconds = 8;

// Leaves the end date as planned, since the fast ended then and not when the app noticed.
void EndOverdueScheduledFast()
{
    const FastLogPtr latest = FastLogManager::Instance->LatestLog();
    if (latest && latest->FastActive() && latest->IsScheduled() && latest->EndDate() < DateTime::UtcNow()) {
        latest->SetFastActive(false);
        latest->SetDirty(true);
    }
}

} // namespace

SessionKeeper::SessionKeeper(ScheduledFasts* fasts, MealReminders* reminders)
    : m_fasts(fasts)
    , m_reminders(reminders)
{
}

void SessionKeeper::Awake()
{
    m_offlineDiary = Create<OfflineDiary>(this);
    for (const SaveableManagerBase* manager : SaveableManagerBase::Managers()) {
        connect(manager, &SaveableManagerBase::serverLoadEnded, this, [this](bool failed) {
            // A success must not clear the flag, because another manager may have failed in the
            // same round.
            m_loadOwed |= failed;
            RetryLater();
        });
    }
}

Routine SessionKeeper::LoadFromServer()
{
    // A caller that comes while a load is running waits for that one instead of starting a second.
    if (!m_loading.IsRunning())
        m_loading = LoadEveryManager();
    return m_loading;
}

Routine SessionKeeper::LoadEveryManager()
{
    // Records made without an account have to be adopted before the managers load. If that fails,
    // `m_loadOwed` stays as it was and a later try begins here again.
    if (OfflineDiary::AwaitsAccount()) {
        const Routine adoption = m_offlineDiary->Adopt();
        co_await adoption;
        if (OfflineDiary::AwaitsAccount()) {
            RetryLater();
            co_return;
        }
    }
    // Cleared before the loads begin, so that a failure reported by one of them can set it again.
    m_loadOwed = false;
    for (SaveableManagerBase* manager : SaveableManagerBase::Managers())
        manager->LoadAllFromServer();
    FoodDatabase::Instance->LoadOwnedFoodsFromServer();
}

void SessionKeeper::BeginWatching()
{
    m_watching = true;
    connect(&Device::Instance(), &Device::reachabilityChanged, this, &SessionKeeper::ReachabilityChanged);
    connect(Server::Instance, &Server::syncEnded, this, &SessionKeeper::RetryLater);
    connect(ParseConnection::Instance, &ParseConnection::currentUserChanged, this, [this] {
        // Someone has signed in while offline records wait for an account. The pending retry may
        // be minutes away, so it gives way to an immediate one.
        if (OfflineDiary::AwaitsAccount() && FitnessUser::HasParseUser()) {
            m_retry.Cancel();
            m_retry = Invoke(0, [this] { Refresh(false); });
        }
    });
    RetryLater();
}

void SessionKeeper::ReachabilityChanged(bool reachable)
{
    // Runs on loss as well as on return: the loss drops the pending retry and marks a load as
    // owed, and the return starts at once with the shortest pause ahead.
    m_retry.Cancel();
    m_retries = 0;
    m_loadOwed = true;
    if (reachable)
        Refresh(false);
}

bool SessionKeeper::IsBehind() const
{
    if (!ConnectionMonitor::IsOnline())
        return true;
    // Without a user there is nobody to load or send for, so an owed load alone does not count.
    return FitnessUser::HasParseUser() && (m_loadOwed || Server::Instance->HasUnsentChanges());
}

void SessionKeeper::RetryLater()
{
    // Without a network there is nothing to try; its return is announced.
    if (!m_watching || m_retry.IsPending() || !Device::Instance().IsReachable() || !IsBehind())
        return;
    // The pauses run 10, 20, 40, 80, 160, 320 and then 600 seconds, since the seventh would be
    // 640.
    m_retry = Invoke(std::min(std::ldexp(FirstRetrySeconds, m_retries), LongestRetrySeconds), [this] {
        // Looked at again when the timer fires, because the app may have caught up in the
        // meantime; then the count starts over and no refresh is made.
        m_retries = IsBehind() ? m_retries + 1 : 0;
        if (m_retries > 0)
            Refresh(false);
    });
}

Routine SessionKeeper::Refresh(bool userRequested)
{
    Log::Debug(Log::App, "ATTEMPTING REFRESH");
    if (!ConnectionMonitor::CheckingStatus())
        ConnectionMonitor::Instance->CheckStatus();
    co_await ConnectionMonitor::UntilChecked();

    // A confirmed session also has `Server` send again whatever failed to go up.
    const Promise<QString> session;
    FitnessUser::Instance->Refresh(
        {this, [session](bool failed, QString error) { failed ? session.Reject(error) : session.Resolve({}); }});
    // Empty when the session is confirmed. An error other than `InvalidSession`, such as a lost
    // connection, does not end the refresh but leaves a load owed.
    const QString error = co_await session;
    const bool confirmed = !session.IsFaulted();
    const LocalUser& user = *LocalUser::Instance;
    if (error == InvalidSession || (confirmed && user.ForceDataRefresh())) {
        UIManager::Reboot();
        co_return;
    }

    // The last device is compared only once the session is confirmed. StampLastUse enters this
    // device during the reload, so the next refresh does not reload for the same reason.
    const bool usedElsewhere =
        confirmed && user.LastTouchedBy() != FitnessUser::DeviceID() && FitnessUser::Instance->HasAccount();
    m_loadOwed |= !confirmed;
    if (confirmed && m_loadOwed) {
        const Routine load = LoadFromServer();
        co_await load;
    }
    if (userRequested || usedElsewhere) {
        if (!m_reloading.IsRunning())
            m_reloading = RefreshWhenReady();
        const Routine reload = m_reloading;
        co_await reload;
    }
    if (!IsBehind())
        m_retries = 0;
    RetryLater();
    emit refreshEnded();
}

Routine SessionKeeper::RefreshWhenReady()
{
    // The screen can be destroyed during the waits below, hence the guarded pointer and the second
    // check at the end. Without a screen the reload is skipped altogether.
    const QPointer<UIState> screen = UIManager::ManagerInstance ? UIManager::ManagerInstance->CurrentState() : nullptr;
    if (!screen)
        co_return;
    screen->LoadingMessage = "Refreshing your data...";
    screen->SetIsLoading(true);

    const Routine reload = ReloadDiary();
    co_await reload;
    // A day without a fast is "---", so a comma means that at least one day has times. The overdue
    // fast is ended before new ones are added.
    if (LocalUser::Instance->IldrunSchedule().contains(u',')) {
        EndOverdueScheduledFast();
        m_fasts->LoadScheduledFasts();
    }
    Log::Debug(Log::App, "REFRESH: Log is ready, continuing refresh");
    if (!LocalUser::Instance->Virgin())
        m_reminders->ManageReminders();
    StampLastUse();

    emit diaryReloaded();
    if (screen)
        screen->SetIsLoading(false);
}

Routine SessionKeeper::ReloadDiary()
{
    // Returning early is no failure: the caller goes on with the records that the device has.
    if (!ConnectionMonitor::IsOnline() || !FitnessUser::HasParseUser() || OfflineDiary::AwaitsAccount())
        co_return;
    FoodDatabase::Instance->LoadOwnedFoodsFromServer();
    FastLogManager::Instance->LoadAllFromServer();
    const FastLogPtr fast = LocalUser::Instance->CurrentFast;
    if (fast && fast->FastActive())
        fast->RefreshDataFromServer();
    FoodLogManager::Instance->Refresh();

    const bool answered =
        co_await Signal(FoodLogManager::Instance.data(), &FoodLogManager::serverLoadEnded, ReloadPatienceSeconds);
    // Waited for only if the diary answered, so the two waits together hold the screen for 16
    // seconds at most.
    if (answered && fast)
        co_await Server::UntilSynced(fast, ReloadPatienceSeconds);
}
