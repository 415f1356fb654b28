/*
 * Takes the app from launch to the diet scene, and refreshes the session when the app comes back
 * from the background. `Boot` waits for a network, reads the records from disk and then goes to
 * `HasAccountStart`, or first to `NoAccountStartup` to obtain an account. `HasAccountStart` asks
 * for a session refresh and carries on without waiting for the answer, so `UserRefreshed` may
 * arrive at any point. When the local data must go, that callback stops all routines, clears the
 * records and reboots to the start screen.
 */
#include "shell/startup/QuickStartBase.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "backend/records/SaveableManagerBase.h"
#include "backend/services/IconManager.h"
#include "base/Log.h"
#include "engine/SceneManager.h"
#include "engine/Waits.h"
#include "model/user/LocalUser.h"
#include "shell/startup/StartupUIManager.h"
#include "ui/dialogs/Dialogs.h"

#include <QStandardPaths>

namespace {

constexpr double SecondsBetweenConnectionChecks = 0.5;
constexpr double SecondsBeforeBaseReboot = 0.1;
/// The server answers a refresh within its own time-out; this only keeps the wait from being endless.
constexpr double LongestForcedRefreshWait = 30;
const QString RefusedSession = QStringLiteral("Invalid Session");

// Records which app version and which device used the account's data last.
void StampUserRecord()
{
    LocalUser& user = *LocalUser::Instance;
    user.SetLastUsedVersion(UIManager::AppID + ' ' + UIManager::Version);
    user.SetLastTouchedBy(FitnessUser::DeviceID());
}

} // namespace

void QuickStartBase::Awake()
{
    // A second instance, such as one made when the start scene opens again after a reboot, leaves
    // here and does not register itself to outlive scenes.
    if (!ClaimInstance(Instance, this))
        return;
    SceneManager::Instance().KeepAcrossScenes(this);
    Log::Debug(Log::App,
               "Persistent DataPath is: " + QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

void QuickStartBase::Start()
{
    m_ui = qobject_cast<StartupUIManager*>(UIManager::ManagerInstance);
    Boot();
}

// The text is kept even without a start screen to show it, as after the edition's scene has
// replaced that one.
void QuickStartBase::SetMessage(const QString& message)
{
    m_lastMsg = message;
    if (m_ui)
        m_ui->UpdateMessage(message);
}

Routine QuickStartBase::Boot()
{
    ConnectionMonitor* monitor = ConnectionMonitor::Instance;
    if (!monitor) {
        Log::Error(Log::App, "NO CONNECTION MONITOR COMPONENT FOUND");
        co_return;
    }
    monitor->CheckStatus();
    co_await NextFrame();
    SetMessage("Verifying internet connection...");
    co_await ConnectionMonitor::UntilChecked();
    co_await NextFrame();
    // There is no offline start: the start screen stays until the network is back.
    while (!ConnectionMonitor::IsOnline()) {
        SetMessage("We're having trouble connecting. Do you have internet service?");
        co_await Seconds(SecondsBetweenConnectionChecks);
        monitor->CheckStatus();
        co_await NextFrame();
        co_await ConnectionMonitor::UntilChecked();
    }

    // Reading from disk comes before both account paths, because `HasAccountStart` consults the
    // user record and then syncs these same managers.
    for (SaveableManagerBase* manager : SaveableManagerBase::Managers())
        manager->LoadAllFromDisk();
    if (FitnessUser::HasParseUser())
        HasAccountStart();
    else
        NoAccountStartup();
}

Routine QuickStartBase::NoAccountStartup()
{
    if (AllowAnonUser) {
        CreateAnonUser();
        co_return;
    }
    // Held weakly, as the funnel may be destroyed once it leaves the stack. A null pointer then
    // counts as gone.
    const QPointer<UIState> funnel = m_ui->PushNewUserFunnel();
    co_await NextFrame();
    // The funnel opens the account window and the tour over itself, and leaves once they have done their work.
    co_await Until(m_ui.data(), &UIManager::currentStateChanged, [this, &funnel] {
        // The funnel leaving is not enough: a popup still on top would be lost with the scene, so
        // the wait goes on until that is closed too.
        return !(funnel && funnel->IsOnStack()) && !qobject_cast<const Popup*>(m_ui->CurrentState());
    });
    // Someone who got out of the funnel without an account is shown a new one, as there is no way
    // on without an account.
    if (FitnessUser::HasParseUser())
        HasAccountStart();
    else
        NoAccountStartup();
}

Routine QuickStartBase::CreateAnonUser()
{
    SetMessage("Creating anonymous account...");
    // The answer may come after this routine was stopped.
    const auto ready = std::make_shared<bool>(false);
    // The flag is shared with the callback by value, so a late answer writes to memory that still
    // exists.
    FitnessUser::Instance->CreateAnonUser({this, [this, ready](bool failed, QString error) {
                                               Log::Debug(Log::App, "create anon is done");
                                               SetMessage(failed ? error : "Account created!");
                                               *ready = true;
                                           }});
    // Either sign will do, the callback or the account being verified. There is no time limit.
    co_await Until([&] { return *ready || FitnessUser::Instance->Verified(); }, Wait::Forever);
    HasAccountStart();
}

Routine QuickStartBase::HasAccountStart()
{
    Log::Debug(Log::App, "Support ID is: " + FitnessUser::ServerID());
    FitnessUser::Instance->Refresh({this, &QuickStartBase::UserRefreshed}, 10);
    co_await NextFrame();
    LocalUser& user = *LocalUser::Instance;
    // With a forced refresh pending, `UserRefreshed` normally stops this routine during the wait
    // and reboots. The lines below are reached only if the flag is cleared elsewhere or the time
    // runs out.
    if (user.ForceDataRefresh()) {
        SetMessage("Clearing local data and reloading from cloud. This may take a moment...");
        co_await Until([&] { return !user.ForceDataRefresh(); }, LongestForcedRefreshWait);
        co_await NextFrame();
    }
    SetMessage("Syncing to cloud...");
    // One manager a frame, so that the start screen can redraw between them.
    for (SaveableManagerBase* manager : SaveableManagerBase::Managers()) {
        manager->LoadAllFromServer();
        co_await NextFrame();
    }
    SetMessage("Loading Recipes...");
    StampUserRecord();
    SceneManager::Instance().LoadScene("DietMain");
    // From here on `OnApplicationPause` reacts. Before that, a pause would start a refresh in the
    // middle of the start-up.
    m_started = true;
}

// Sorts the answer into three cases. Success without a forced refresh only stamps the device. A
// failure other than a refused session, such as a time-out, is logged and the app goes on with its
// local data. A refused session or a forced refresh clears everything and reboots.
void QuickStartBase::UserRefreshed(bool failed, QString error)
{
    LocalUser& user = *LocalUser::Instance;
    const bool forced = user.ForceDataRefresh();
    if (!failed && !forced) {
        user.SetLastTouchedBy(FitnessUser::DeviceID());
        return;
    }
    if (error != RefusedSession && !forced) {
        Log::Debug(Log::App, "USER REFRESH FAILED, ERROR IS: " + error);
        return;
    }
    // Has to come before the clearing, or a start-up still under way could go on loading records
    // or open the scene with the data half gone.
    StopAllRoutines();
    // Left set, the flag would have the next start clear the data again, and so on without end.
    user.SetForceDataRefresh(false);
    if (failed) {
        Log::Debug(Log::App, "USER REFRESH FAILED, ERROR IS: " + error);
        // Only a refused session costs the login. A forced refresh keeps it, so that the data can
        // be loaded again after the reboot.
        if (error == RefusedSession)
            FitnessUser::Instance->PlainLogout();
    }
    SaveableManagerBase::ClearLocalDataForAllManagers();
    IconManager::Instance->ClearCache();
    Invoke(SecondsBeforeBaseReboot, [this] { Reboot(); });
}

void QuickStartBase::OnApplicationPause(bool paused)
{
    if (!m_started)
        return;
    // The time is noted on leaving and on returning alike, and the gap is measured before it is
    // overwritten. A short switch to another app thus causes no refresh.
    const DateTime now = DateTime::Now();
    if (!paused && (now - m_lostFocus).TotalSeconds() > SecondsAwayBeforeRefresh)
        Refresh(false);
    m_lostFocus = now;
}

Routine QuickStartBase::Refresh(bool)
{
    Log::Debug(Log::App, "ATTEMPTING REFRESH");
    // A check already under way is used rather than started anew. Both cases then wait for the
    // same result.
    if (!ConnectionMonitor::CheckingStatus())
        ConnectionMonitor::Instance->CheckStatus();
    co_await ConnectionMonitor::UntilChecked();
    if (!ConnectionMonitor::IsOnline())
        co_return;
    FitnessUser::Instance->Refresh({this, &QuickStartBase::UserRefreshed}, 10);
    co_await RefreshWhenReady();
}

Routine QuickStartBase::RefreshWhenReady()
{
    UIManager* manager = UIManager::ManagerInstance;
    UIState* top = manager ? manager->CurrentState() : nullptr;
    if (!top) {
        Log::Debug(Log::App, "There is no UI Manager available!");
        co_return;
    }
    // The screen may be closed and destroyed during the frame below, so it is held weakly and
    // tested before its loading state is taken back.
    const QPointer<UIState> screen = top;
    screen->LoadingMessage = "Refreshing your data...";
    screen->SetIsLoading(true);
    StampUserRecord();
    co_await NextFrame();
    if (screen) {
        screen->SetIsLoading(false);
        screen->ChangeInputBoxes(true);
    }
}

void QuickStartBase::Reboot()
{
    UIManager::Reboot();
}
