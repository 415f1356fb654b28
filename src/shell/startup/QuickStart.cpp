#include "shell/startup/QuickStart.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "backend/records/OwedChanges.h"
#include "backend/records/TimeSlice.h"
#include "backend/services/IconManager.h"
#include "backend/services/SaveSystem.h"
#include "base/AppInfo.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "common/fasting/ScheduledFasts.h"
#include "device/Device.h"
#include "engine/SceneManager.h"
#include "model/diary/FoodLogManager.h"
#include "model/diary/NutritionGoalManager.h"
#include "model/user/LocalUser.h"
#include "shell/native/MealReminders.h"
#include "shell/startup/OfflineDiary.h"
#include "shell/startup/SessionKeeper.h"
#include "shell/startup/StartupChores.h"
#include "shell/startup/StartupUIManager.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/layout/OrientationDetector.h"
#include "vormack/navigation/VormackToolbar.h"

#include <QPointer>

namespace {

constexpr double SessionTimeoutSeconds = 15;
constexpr double SecondsAwayBeforeRefresh = 2;
constexpr double SecondsBeforeReboot = 0.1;
constexpr double SecondsForSceneManager = 1;
constexpr char AskForAccountKey[] = "AskForAccount";

/// The scene that the edition opens with.
QString EditionScene()
{
    // Here the test is the short side over the long one, so that a square screen is a phone.
    if (AppInfo::IsRunning(AppInfo::Fasting))
        return OrientationDetector::IsTablet() ? "FastTablet" : "FastMain";
    if (AppInfo::IsRunning(AppInfo::Exercise))
        return OrientationDetector::IsTablet() ? "VormackTablet" : "VormackMain";
    return UIManager::IsPhoneShaped() ? "DietMain" : "DietTablet";
}

Wait UntilLoaded(const SaveableManagerBase* manager)
{
    return Until(manager, &SaveableManagerBase::serverLoadEnded, [manager] { return !manager->IsLoadingFromServer(); });
}

} // namespace

void QuickStart::Awake()
{
    if (!ClaimInstance(Instance, this))
        return;
    SceneManager::Instance().KeepAcrossScenes(this);
    // The edition's first views compile in the background from now on, while the start reads the disk.
    SceneManager::Instance().WarmUp(EditionScene());
    m_fasts = Create<ScheduledFasts>(this);
    m_reminders = Create<MealReminders>(this);
    m_session = Create<SessionKeeper>(this, m_fasts, m_reminders);
    connect(m_session, &SessionKeeper::refreshEnded, this, &QuickStart::refreshEnded);
    connect(m_session, &SessionKeeper::diaryReloaded, this, &QuickStart::diaryReloaded);
}

void QuickStart::Start()
{
    m_ui = qobject_cast<StartupUIManager*>(UIManager::ManagerInstance);
    Boot();
}

void QuickStart::SetMessage(const QString& message)
{
    if (std::exchange(m_message, message) != message)
        emit messageChanged();
}

void QuickStart::ShowOpening(bool online)
{
    if (std::exchange(m_offline, !online) != !online)
        emit messageChanged();
    // Whatever the line said of the server no longer holds without it.
    SetMessage(online ? "Syncing to cloud..." : QString());
}

Routine QuickStart::Boot()
{
    // The check is on its way while the disk is read.
    ConnectionMonitor::Instance->CheckStatus();
    co_await NextFrameSoon();
    // In as few frames as keep each short: the packaged foods and the packaged exercises take some 10 ms each, more on
    // a busy machine, and a frame between each kind of record costs the start a few milliseconds more.
    QList<QPointer<SaveableManagerBase>> managers;
    for (SaveableManagerBase* manager : SaveableManagerBase::Managers())
        managers.append(manager);
    TimeSlice slice;
    for (const QPointer<SaveableManagerBase>& manager : managers) {
        if (manager)
            manager->LoadAllFromDisk();
        if (slice.StepAndCheck() && manager != managers.last()) {
            co_await NextFrameSoon();
            slice.Restart();
        }
    }
    m_readingDiary = false;
    emit diaryRead();
    if (FitnessUser::HasParseUser() && !SaveSystem::GetBool(AskForAccountKey))
        HasAccountStart();
    else
        NoAccountStartup();
}

void QuickStart::AskForAccountAtNextStart()
{
    SaveSystem::SetBool(AskForAccountKey, true);
}

Routine QuickStart::NoAccountStartup()
{
    SetMessage("Testing your internet connection...");
    co_await ConnectionMonitor::UntilChecked();
    if (!ConnectionMonitor::IsOnline()) {
        OfflineDiary::Begin();
        OpenEdition(false);
        co_return;
    }

    Log::Debug(Log::App, "no account startup");
    SetMessage({});
    if (SaveSystem::GetBool("ShowIntroTutorial", true)) {
        // The intro is about food: the exercise edition shows a tutorial of its own when its scene opens on the first
        // run, and the fasting edition's screens explain themselves.
        if (AppInfo::IsDiet())
            m_ui->PushIntroTutorial();
        SaveSystem::SetBool("ShowIntroTutorial", false);
        co_await m_ui->UntilAllClosed();
    }
    m_ui->PushAccountWindow();
    co_await m_ui->UntilAllClosed();
    SaveSystem::SetBool(AskForAccountKey, false);
    HasAccountStart();
}

Routine QuickStart::HasAccountStart()
{
    StartSessionTimeout();
    SetMessage("Testing your internet connection...");
    co_await ConnectionMonitor::UntilChecked();
    if (!ConnectionMonitor::IsOnline()) {
        StartOfflineMode();
        co_return;
    }
    m_awaitingSession = true;
    FitnessUser::Instance->Refresh({this, &QuickStart::UserRefreshed});
}

void QuickStart::StartSessionTimeout()
{
    m_sessionTimeout.Cancel();
    m_sessionTimeout = Invoke(SessionTimeoutSeconds, [this] { StartOfflineMode(); });
}

void QuickStart::StartOfflineMode()
{
    m_sessionTimeout.Cancel();
    m_awaitingSession = false;
    StopAllRoutines();
    OpenEdition(false);
}

void QuickStart::UserRefreshed(bool failed, QString error)
{
    const bool sessionEnded = error == SessionKeeper::InvalidSession;
    if (!std::exchange(m_awaitingSession, false)) {
        // The time ran out and the app has gone on, but only the start scene can ask for the password.
        if (sessionEnded)
            UIManager::Reboot();
        return;
    }
    if (failed)
        Log::Debug(Log::App, "USER REFRESH FAILED, ERROR IS: " + error);

    const bool forced = LocalUser::Instance->ForceDataRefresh();
    if (forced)
        LocalUser::Instance->SetForceDataRefresh(false);
    if (sessionEnded && FitnessUser::Instance->HasAccount())
        HandleSessionExpiration(FitnessUser::Instance->Username());
    else if (sessionEnded || forced)
        ClearDataAndReboot();
    else if (failed)
        StartOfflineMode();
    else
        OpenEdition(true);
}

void QuickStart::HandleSessionExpiration(const QString& username)
{
    m_sessionTimeout.Cancel();
    const BoolResultDelegate answered{this, [this, username](bool accepted) {
                                          if (accepted)
                                              HasAccountStart();
                                          else
                                              HandleSessionExpiration(username);
                                      }};
    StringPopup* prompt = m_ui->PushPasswordPopup(
        "Please re-enter your password", "Security Check",
        {this, [username, answered](QString password) { FitnessUser::Instance->Login(username, password, answered); }});
    prompt->Setup("Submit", true);
    prompt->OnCancelledCallback = {this, [this, username] { GiveUpSession(username); }};
}

Routine QuickStart::GiveUpSession(QString username)
{
    // A stray click beside the prompt cancels it too.
    bool confirmed = std::ranges::none_of(SaveableManagerBase::Managers(), &SaveableManagerBase::HoldsUnsentRecords)
                     && OwedChanges::Updates.All().empty();
    co_await NextFrameSoon();
    if (!confirmed) {
        m_ui->Confirm("Some of your entries have not reached our servers. Without your password they will be lost. Log "
                      "out anyway?",
                      "Not Synced", {this, [&confirmed] { confirmed = true; }});
        co_await m_ui->UntilAllClosed();
    }
    if (confirmed) {
        FitnessUser::Instance->PlainLogout();
        UIManager::Reboot();
    } else {
        HandleSessionExpiration(username);
    }
}

void QuickStart::OnConnectionLostUponSetup(bool online)
{
    if (!online && !m_finished)
        UIManager::Reboot();
}

void QuickStart::ClearDataAndReboot()
{
    m_sessionTimeout.Cancel();
    SetMessage("Clearing local data and reloading from cloud. This may take a moment...");
    SaveableManagerBase::ClearLocalDataForAllManagers();
    IconManager::Instance->ClearCache();
    Invoke(SecondsBeforeReboot, UIManager::Reboot);
}

Routine QuickStart::OpenEdition(bool online)
{
    LocalUser& user = *LocalUser::Instance;
    ShowOpening(online);
    if (online) {
        const Routine load = m_session->LoadFromServer();
        co_await load;
        // A day or a goal made before the server has answered would double the one that it holds. When this device
        // wrote last, it knows them all.
        if (user.Virgin() || !user.LogSet() || !user.IsLocalDataAccurate()) {
            SetMessage("Loading Day Log...");
            co_await UntilLoaded(NutritionGoalManager::Instance);
            co_await UntilLoaded(FoodLogManager::Instance);
        }
    }
    m_sessionTimeout.Cancel();
    if (user.Virgin() || !user.LogSet())
        FoodLogManager::Instance->CreateLog(DateTime::Today(), true);

    // A diary that another edition has opened already has its profile and goals.
    if (user.Virgin() && !user.HasProfile()) {
        SetMessage({});
        m_ui->PushAccountWizard();
        co_await m_ui->UntilAllClosed();
        // The back key closes the wizard without a goal.
        user.VerifyNutritionGoalExists();
    }
    StampLastUse();
    m_prevLastSeen = user.LastSeen();
    if (AppInfo::IsRunning(AppInfo::Fasting))
        IldrunStartup();
    else if (AppInfo::IsRunning(AppInfo::Exercise))
        VormackStartup();
    else
        DietStartup();
}

Routine QuickStart::DietStartup()
{
    LocalUser& user = *LocalUser::Instance;
    const bool firstRun = user.Virgin();
    SetMessage("Checking your scheduled fasts...");
    m_fasts->LoadScheduledFasts();
    if (firstRun)
        CheckForHiddenFoods();
    SetMessage("Creating your food grid...");
    NutritionProfileConversionOnce();
    // A question that the model has asked meanwhile would go with the scene, unanswered.
    co_await m_ui->UntilAllClosed();
    SceneManager::Instance().LoadScene(EditionScene());
    co_await Signal(&SceneManager::Instance(), &SceneManager::sceneLoaded);

    user.SetLastSeen(DateTime::UtcNow());
    FinishStartup(firstRun, true);
}

Routine QuickStart::IldrunStartup()
{
    LocalUser& user = *LocalUser::Instance;
    const bool firstRun = user.Virgin();
    SetMessage("Checking your scheduled fasts...");
    m_fasts->LoadScheduledFasts();
    co_await NextFrame();
    co_await m_ui->UntilAllClosed();
    user.SetLastSeen(DateTime::UtcNow());
    SceneManager::Instance().LoadScene(EditionScene());
    co_await Signal(&SceneManager::Instance(), &SceneManager::sceneLoaded);
    // This edition plans no meal reminders.
    FinishStartup(firstRun, false);
}

Routine QuickStart::VormackStartup()
{
    const bool firstRun = LocalUser::Instance->Virgin();
    co_await NextFrame();
    co_await m_ui->UntilAllClosed();
    SceneManager::Instance().LoadScene(EditionScene());
    co_await Signal(&SceneManager::Instance(), &SceneManager::sceneLoaded);
    if (firstRun) {
        // The scene's manager puts its home screen on the stack a frame after it is made.
        const auto atHome = [] { return VormackToolbar::Instance && VormackToolbar::Instance->CurrentState(); };
        co_await Until(atHome, SecondsForSceneManager);
        if (atHome())
            VormackToolbar::Instance->PushIntroTutorial();
        co_await NextFrame();
    }
    LocalUser::Instance->SetLastSeen(DateTime::UtcNow());
    FinishStartup(firstRun, true);
}

void QuickStart::FinishStartup(bool firstRun, bool mealReminders)
{
    LocalUser& user = *LocalUser::Instance;
    // A needless write would make this device's library pass for newer than one that another device has sent.
    if (const int offset = Clock::OffsetAtUtc(DateTime::UtcNow()).Hours(); offset != user.UTCTimeZoneOffset())
        user.SetUTCTimeZoneOffset(offset);
    CheckForNewDevice();
    m_finished = true;
    if (firstRun)
        user.SetVirgin(false);
    else if (mealReminders)
        ManageReminders();
    m_session->BeginWatching();
}

void QuickStart::OnApplicationPause(bool paused)
{
    if (!m_finished)
        return;
    if (paused)
        m_lostFocus = DateTime::Now();
    else if ((DateTime::Now() - m_lostFocus).TotalSeconds() > SecondsAwayBeforeRefresh)
        Refresh(false);
}

void QuickStart::Refresh(bool userRequested)
{
    m_session->Refresh(userRequested);
}

void QuickStart::ManageReminders()
{
    m_reminders->ManageReminders();
}

void QuickStart::InvokeScheduledFasts()
{
    m_fasts->InvokeScheduledFasts();
}
