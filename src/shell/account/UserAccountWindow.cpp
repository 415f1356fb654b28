/*
 * Takes the user from the start scene's form to an outcome the start-up can act on. Awake builds
 * the account flows, and the form's methods hand the typed address and password to them. Logging
 * in, signing up and going on anonymously each end in SetCompletionState, which records the
 * outcome and removes the window. A failed anonymous sign-up may instead leave the window open
 * with its reason in m_failure.
 */
#include "shell/account/UserAccountWindow.h"

#include "backend/services/SaveSystem.h"
#include "base/Log.h"
#include "device/Device.h"
#include "shell/account/DeviceDiary.h"
#include "shell/startup/OfflineDiary.h"
#include "shell/startup/QuickStart.h"
#include "shell/startup/StartupUIManager.h"
#include "ui/stack/UIManager.h"

#include <QRegularExpression>

bool UserAccountWindow::IsEmailValid(const QString& email)
{
    static const QRegularExpression pattern(R"(\A[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}\z)");
    return pattern.match(email).hasMatch();
}

const AccountFlows::Texts& UserAccountWindow::WindowTexts()
{
    static const AccountFlows::Texts texts = DeviceDiary::Guarded({.isEmailValid = IsEmailValid});
    return texts;
}

// With neither a QuickStart nor a StartupUIManager present, the text is dropped.
void UserAccountWindow::ShowStartLine(const QString& text)
{
    // The scene-only start-up keeps its line on the manager.
    if (QuickStart::Instance)
        QuickStart::Instance->SetMessage(text);
    else if (auto* manager = qobject_cast<StartupUIManager*>(Manager()))
        manager->UpdateMessage(text);
}

void UserAccountWindow::Awake()
{
    // Null until here, and the form's methods use it unchecked, so they must not run before Awake.
    m_flows = Create<AccountFlows>(this, this, WindowTexts());
    ToggleLoginWindow(FitnessUser::Instance->HasAccount());
}

void UserAccountWindow::SetCompletionState(AccountCompletionState state)
{
    // Stored before the removal, so that code running once the window is gone can read the
    // outcome. None is stored without closing anything.
    m_completionState = state;
    if (state != AccountCompletionState::None)
        Manager()->Remove(this);
}

bool UserAccountWindow::HandleBackKey()
{
    Device::Instance().LeaveApp();
    return true;
}

void UserAccountWindow::ToggleLoginWindow(bool value)
{
    // Only the face and the old failure change; the typed address and password carry over to the
    // other form.
    Set(m_isLogin, value);
    Set(m_failure, {});
}

void UserAccountWindow::SubmitAccount()
{
    Set(m_failure, {});
    if (m_isLogin)
        LoginSubmit();
    else
        CreateAccount(m_emailInput, m_passwordInput, {});
}

void UserAccountWindow::LoginSubmit()
{
    // Handed to WhenOnline instead of being run here, so it reads the fields as they stand when it
    // is called. The first fault found is the only one told: a bad address with an empty password
    // brings up just the address message.
    const auto check = [this] {
        if (!IsEmailValid(m_emailInput))
            m_flows->Tell("Invalid email address. Please enter a valid email format.", "Email");
        else if (m_passwordInput.isEmpty())
            m_flows->Tell("Please enter your password first.", "Password");
        else
            LoginToAccount(m_emailInput, m_passwordInput);
    };
    m_flows->WhenOnline("login to", {this, check});
}

void UserAccountWindow::LoginToAccount(const QString& email, const QString& password)
{
    m_flows->LogIn(email, password, {this, [this] { SetCompletionState(AccountCompletionState::LoggingIn); }});
}

void UserAccountWindow::CreateAccount(const QString& email, const QString& password,
                                      FitnessUser::TaskCompleteCallback callback)
{
    m_flows->SignUp(email, password, callback, {this, [this] {
                                                    // Written before the completion state, since that
                                                    // call closes the window and lets the start-up go
                                                    // on.
                                                    SaveSystem::SetBool("ShowV9Features", false);
                                                    SetCompletionState(AccountCompletionState::CreatingAccount);
                                                }});
}

void UserAccountWindow::ForgotPassword()
{
    // The callback ignores its text and starts the flow again with whatever address the field
    // holds by then.
    m_flows->ForgotPassword(m_emailInput, {this, [this](QString) { ForgotPassword(); }});
}

void UserAccountWindow::UseAnonymously()
{
    Set(m_failure, {});
    // A diary that awaits its account skips the wait for a network: offline, CreateAnonAccount
    // stops waiting at once and lets the user in with Finish.
    if (OfflineDiary::AwaitsAccount())
        CreateAnonAccount();
    else
        m_flows->WhenOnline("create", {this, [this] { CreateAnonAccount(); }});
}

Routine UserAccountWindow::CreateAnonAccount()
{
    const QString status = "Creating anonymous account...";
    // Matched by the EndWait right after the co_await, ahead of all the ways out below.
    m_flows->BeginWait(status);
    ShowStartLine(status);

    FitnessUser* user = FitnessUser::Instance;
    // With an address remembered, the account would erase the device and ask for that address's password instead.
    user->SetUsername({});
    // The callback resolves its own copy, so this relies on copies sharing one result. Its bool is
    // ignored, as success is read from Verified().
    const Promise<QString> ended;
    user->CreateAnonUser({this, [ended](bool, QString error) { ended.Resolve(error); }});
    // The sign-up itself would wait for a lost network for ever.
    co_await Until([&] { return ended.IsCompleted() || user->Verified() || !Device::Instance().IsReachable(); },
                   Wait::Forever);
    Log::Debug(Log::Account, "create anon is done");
    m_flows->EndWait();

    // Asked before anything else, so an account that came through counts even if the network
    // dropped at the same moment.
    if (user->Verified()) {
        ShowStartLine("Account created!");
        SetCompletionState(AccountCompletionState::EnteringAnonymously);
        co_return;
    }
    // A lost network can end the wait while the sign-up is still pending, so it is called off
    // before the window closes or offers another try.
    user->CancelCreateAnonUser();
    // A failing server must not stand between the user and a diary that is on the device; the next start asks again.
    if (OfflineDiary::AwaitsAccount()) {
        SetCompletionState(AccountCompletionState::Finish);
        co_return;
    }
    // The result exists only if the callback came. When the network loss ended the wait,
    // ConnectionFailed takes its place.
    const QString error =
        AccountFlows::Explained(ended.IsCompleted() ? ended.Result() : ToString(ParseErrorCode::ConnectionFailed));
    ShowStartLine(error);
    Set(m_failure, "There was an error creating your account: " + error);
}
