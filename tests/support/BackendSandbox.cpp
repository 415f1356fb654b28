/*
 * Starts the backend in a test process and takes it through its account and network states. Each
 * start goes through Boot, which builds the components and loads from disk; an online start then
 * checks the connection, secures a session and loads from the server. The steps are asynchronous,
 * so each is waited for by running the frame loop with a time limit, and a step that fails or runs
 * out of time throws and ends the test.
 */
#include "support/BackendSandbox.h"

#include "backend/Backend.h"
#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "backend/records/SaveableManagerBase.h"
#include "backend/records/Server.h"
#include "backend/rest/ParseQuery.h"
#include "base/AppInfo.h"
#include "base/Deployment.h"
#include "base/Text.h"

#include <QDir>

namespace {

/// Ends the test: nothing that follows a failed start means anything.
void RequireStep(bool done, const QString& step)
{
    if (!done)
        throw std::runtime_error("BackendSandbox could not " + step.toStdString());
}

/// Runs an account operation to its end.
void RunAccountTask(const QString& step, const std::function<void(FitnessUser::TaskCompleteCallback)>& start)
{
    // The callback writes to these locals, and the receiver it is tied to lives in the same scope.
    QObject receiver;
    std::optional<bool> failed;
    QString error;
    start({&receiver, [&](bool result, QString text) {
               failed = result;
               error = text;
           }});
    // The flag stays empty until the callback comes, which tells a timeout from a reported
    // failure. It is read below only if the wait has ended in time.
    const bool ended = RunUntil([&] { return failed.has_value(); }, 60);
    RequireStep(ended && !*failed, step + ": " + error);
}

} // namespace

void BackendSandbox::Boot(const QString& deviceName, bool reachable)
{
    // The order counts: the address and the reachability are set before the backend is created,
    // and the managers must exist before they are told to load.
    Restart(deviceName);
    // An offline start also gets the address if a proxy or a test server is configured, so a later
    // GoOnline has somewhere to connect. With neither, TestServerUrl is not asked.
    if (reachable || !m_serverUrl.isEmpty() || qEnvironmentVariableIsSet("KINDORA_TEST_SERVER"))
        Deployment::Current().ServerURL = m_serverUrl.isEmpty() ? TestServerUrl() : m_serverUrl;
    TheDevice().SetReachable(reachable);
    CreateBackend(Scene());
    CreateComponents();
    for (SaveableManagerBase* manager : SaveableManagerBase::Managers())
        manager->LoadAllFromDisk();
    StepFrames();
}

void BackendSandbox::StartOffline(const QString& deviceName)
{
    Boot(deviceName, false);
    Settle();
}

void BackendSandbox::StartOnline(const QString& deviceName)
{
    Boot(deviceName, true);
    GoOnline();
}

void BackendSandbox::ConvertAccount()
{
    // A new address each time cannot clash with an account left on the server by an earlier run.
    // It is kept for StartLoggedIn.
    m_email = NewGuid() + "@example.com";
    RunAccountTask("convert the account",
                   [this](auto done) { FitnessUser::Instance->ChangeUsernamePassword(m_email, m_password, done); });
    Settle();
}

void BackendSandbox::StartLoggedIn(const QString& deviceName)
{
    Boot(deviceName, true);
    RunAccountTask("log in", [this](auto done) {
        // Login reports success while the task callback expects failure, hence the negation.
        FitnessUser::Instance->Login(m_email, m_password, {Scene(), [done](bool success) { done(!success, {}); }});
    });
    GoOnline();
}

void BackendSandbox::GoOnline()
{
    TheDevice().SetReachable(true);
    // The check gives up early by design, and a busy test machine may be slower than that.
    for (int attempt = 0; attempt < 3 && (attempt == 0 || !ConnectionMonitor::IsOnline()); ++attempt) {
        ConnectionMonitor::Instance->CheckStatus();
        RequireStep(RunUntil([] { return !ConnectionMonitor::CheckingStatus(); }), "end the connection check");
    }
    RequireStep(ConnectionMonitor::IsOnline(), "reach the server");

    // The session comes before the load, because the records belong to its user.
    if (FitnessUser::ParseUser())
        RunAccountTask("refresh the session", [](auto done) { FitnessUser::Instance->Refresh(done); });
    else
        RunAccountTask("make an account", [](auto done) { FitnessUser::Instance->CreateAnonUser(done); });
    LoadFromServer();
    Settle();
}

void BackendSandbox::GoOffline()
{
    TheDevice().SetReachable(false);
}

void BackendSandbox::LoadFromServer()
{
    for (SaveableManagerBase* manager : SaveableManagerBase::Managers())
        manager->LoadAllFromServer();
}

void BackendSandbox::Settle()
{
    // An upload that waits for a network or an account is at rest too, so this goes by what is running or due soon.
    const auto atRest = [] {
        // A call due in more than 0.3 seconds does not count as activity, or a periodic timer
        // would keep this from ever ending. No call at all is read as 1 second, which is at rest
        // too.
        FrameLoop& loop = FrameLoop::Instance();
        return !OutsideWork::IsPending() && !loop.WantsFrame() && loop.SecondsToNextCall().value_or(1) > 0.3;
    };
    RequireStep(RunUntil(atRest, 120), "come to rest");
}

std::vector<ParseObjectPtr> BackendSandbox::OwnedOnServer(const QString& className)
{
    ParseQuery query(className);
    query.WhereEqualTo("Owner", FitnessUser::ParseUser()).Limit(10000).OrderByDescending("createdAt");
    const ResponsePromise request = query.FindAsync();
    // A faulted request ends the test here, before its result is read.
    RequireStep(RunUntil([&] { return request.IsCompleted(); }, 60) && !request.IsFaulted(), "query " + className);
    return request.Result().ListResults(className).value();
}

QStringList BackendSandbox::RecordFiles(const QString& className)
{
    return QDir(AppInfo::DataPath(className)).entryList({"*.json"}, QDir::Files, QDir::Name);
}
