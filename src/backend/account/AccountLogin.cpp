// How the account is signed up, logged into and logged out of.

#include "backend/account/FitnessUser.h"
#include "backend/rest/ParseConnection.h"
#include "backend/services/FitnessLibrary.h"
#include "base/AppInfo.h"
#include "base/Deployment.h"
#include "base/Log.h"
#include "device/Device.h"

void FitnessUser::CreateAnonUser(TaskCompleteCallback callback)
{
    if (m_signUpTask.IsRunning())
        return;
    m_username = DeviceID();
    Note("CREATE ANON USER");
    if (ParseUser()) {
        Log::Debug(Log::Account, "User is still logged into account " + Shown(ActiveUsername()));
        Note("User is still logged into account " + Shown(ActiveUsername()));
        SetVerified(!SessionToken().isEmpty());
        callback(true, "Already Logged In");
    } else if (!m_verified) {
        m_signUpTask = DoCreateAnonUser(std::move(callback));
    }
}

Routine FitnessUser::DoCreateAnonUser(TaskCompleteCallback callback)
{
    if (HasAccount()) {
        PlainLogout();
        const Routine prompt = AskForPassword();
        co_await prompt;
        if (HasAccount()) {
            Log::Debug(Log::Account, "Login from CreateAccount!");
            Login(Username(), m_password, {this, &FitnessUser::LoginGenericCallback});
            co_return;
        }
    }
    co_await NextFrameSoon();
    co_await UntilReachable();

    ResponsePromise request = ResponsePromise::Rejected();
    if (!ParseUser()) {
        m_username = DeviceID();
        m_password = CreatePassword(m_username);
        // The name is the only key to the account, so it is on the disk before the account exists.
        Device::Instance().Preferences().Save();
        request = NewUser(m_username, m_password, m_username + u'@' + Deployment::Current().AnonymousEmailDomain)
                      ->SignUpAsync();
    }
    const ResponseHelper reply = co_await request;

    bool failed = request.IsFaulted();
    QString error;
    if (!failed) {
        Note("Anonymous account created.");
        Log::Debug(Log::Account, "Account Creation Successful!");
        SetVerified(true);
    } else if (ParseUser()) {
        error = "Already Logged In";
    } else {
        error = ToString(reply.ErrorCode());
        Log::Debug(Log::Account, error + " trying to create the anonymous user (" + reply.TransportError + u')');
        Note(error + " trying to create the anonymous user");
        SetVerified(false);
        if (reply.ErrorCode() == ParseErrorCode::UsernameTaken) {
            const Routine login = LoginTask();
            co_await login;
            failed = !m_verified;
            error = failed ? ToString(m_loginError) : QString();
        }
    }
    m_signUpTask = {}; // The callback may try again.
    callback(failed, error);
}

ParseUserPtr FitnessUser::NewUser(const QString& username, const QString& password, const QString& email)
{
    const auto user = std::make_shared<::ParseUser>();
    user->SetUsername(username);
    user->SetPassword(password);
    user->SetEmail(email);
    user->Set("Logins", 1);
    user->Set("DayCount", 1);
    user->Set("FirstDay", DateTime::Today());
    user->Set(AppInfo::Current().ProductName, true);
    user->Set("CreatedWith", AppInfo::Current().ProductName);
    user->Set("DeviceID", DeviceID());
    return user;
}

ResponsePromise FitnessUser::Login(const QString& username, const QString& password, BoolResultDelegate callback)
{
    const QString name = Normalised(username);
    const ResponsePromise request = ::ParseUser::LogInAsync(name, password);
    request.Then(this, [this, name, password, before = ServerID()](const ResponseHelper&) {
        if (ServerID() != before)
            FitnessLibrary::Instance.reset();
        Remember(name, password);
    });
    ParseConnection::ReportSuccess(request, std::move(callback));
    return request;
}

void FitnessUser::LoginGenericCallback(bool success)
{
    if (success)
        m_password.clear();
}

void FitnessUser::Login()
{
    LoginTask();
}

Routine FitnessUser::LoginTask()
{
    if (!m_loginTask.IsRunning())
        m_loginTask = DoLogin();
    return m_loginTask;
}

Routine FitnessUser::DoLogin()
{
    co_await NextFrameSoon();
    co_await UntilReachable();

    // Local data stays for as long as the login is into the account that it belongs to.
    if (Username() != ActiveUsername() && ParseUser())
        PlainLogout();
    bool cancelled = false;
    if (HasAccount() && m_password.isEmpty()) {
        if (!ParseUser())
            PlainLogout();
        const Routine prompt = AskForPassword();
        co_await prompt;
        cancelled = !HasAccount();
    }

    const QString name = Username().isEmpty() ? DeviceID() : Username();
    if (!IsEmail(name) && name != Deployment::Current().AdminUsername)
        m_password = CreatePassword(name);
    const ParseUserPtr user = ParseUser();
    const ResponsePromise request =
        user ? user->RenewSession(name, m_password) : ::ParseUser::LogInAsync(name, m_password);
    const ResponseHelper reply = co_await request;

    if (!request.IsFaulted()) {
        Log::Debug(Log::Account, "FitnessUser DoLoging() : Login successful");
        Note(Shown(m_username) + " DoLogin() Success!");
        SetVerified(!SessionToken().isEmpty());
        co_return;
    }
    m_loginError = reply.ErrorCode();
    if (m_loginError == ParseErrorCode::ObjectNotFound)
        m_password.clear(); // So that the next attempt asks again.
    Log::Debug(Log::Account, "FITNESSUSER: " + ToString(m_loginError) + " trying to login for user " + Shown(name));
    Note(Shown(m_username) + " DoLogin() Error " + ToString(m_loginError) + ": " + reply.Error());
    Note(Shown(m_username) + " DoLogin() Failed");
    Log::Debug(Log::Account, "FitnessUser DoLoging() : Login failed not verified");
    SetVerified(false);
    // Without a user the default login may erase the device, which a mere failure is no reason for.
    if (ParseUser() || cancelled)
        DefaultLogin();
}

Routine FitnessUser::WaitForLogin(TaskCompleteCallback callback)
{
    const Routine login = LoginTask();
    co_await login;
    const QString outcome = QString(" WaitForLogin() is complete. Verified = ") + (m_verified ? "True" : "False");
    Log::Debug(Log::Account, "FitnessUser" + outcome);
    Note(Shown(m_username) + outcome);
    callback(!m_verified, "Verify Failed");
    co_await NextFrameSoon();
    if (!m_verified)
        CreateAnonUser(callback);
}

void FitnessUser::DefaultLogin()
{
    if (ParseUser()) {
        const QString line =
            "Did not need to login with default info. Already logged in with " + Shown(ActiveUsername());
        Log::Debug(Log::Account, line);
        Note(line);
        return;
    }
    WaitAndCallback(::ParseUser::LogInAsync(DeviceID(), CreatePassword(DeviceID())), {this, &FitnessUser::LoginDone});
}

void FitnessUser::LoginDone(bool /*failed*/, QString /*error*/)
{
    if (!SessionToken().isEmpty())
        SetVerified(true);
    else
        CreateAnonUser();
}

Routine FitnessUser::WaitAndCallback(ResponsePromise request, TaskCompleteCallback callback)
{
    const ResponseHelper reply = co_await request;
    if (request.IsFaulted()) {
        Note(Shown(m_username) + " error in WaitAndCallback: " + reply.Error());
        Log::Debug(Log::Account, ToString(reply.ErrorCode()) + " (" + reply.TransportError + u')');
        if (reply.ErrorCode() == ParseErrorCode::ObjectNotFound) {
            PlainLogout();
            CreateAnonUser();
        }
    }
    callback(request.IsFaulted(), "Faulted");
}

void FitnessUser::Logout()
{
    m_signUpTask.Stop();
    m_loginTask.Stop();
    PlainLogout();
    SetUsername({});
    Log::Debug(Log::Account, "LOGOUT");
    Note("LOGOUT");
    CreateAnonUser();
}

void FitnessUser::PlainLogout()
{
    SetVerified(false);
    ::ParseUser::Logout();
    FitnessLibrary::Instance.reset();
}

Routine FitnessUser::AskForPassword()
{
    co_await NextFrameSoon();
    PromptForPassword();
    co_await Until(this, &FitnessUser::taskStateChanged, [this] { return !m_awaitingPassword; });
}

void FitnessUser::PromptForPassword()
{
    Log::Debug(Log::Account, "PROMPTING");
    m_password.clear();
    m_awaitingPassword = true;
    emit passwordRequested("Please enter the password for " + Username(), "Password");
}

void FitnessUser::PasswordSet(const QString& password)
{
    if (password.isEmpty()) {
        PasswordCancelled();
        return;
    }
    m_password = password;
    m_awaitingPassword = false;
    emit taskStateChanged(QPrivateSignal());
}

void FitnessUser::PasswordCancelled()
{
    Log::Debug(Log::Account, "password cancelled");
    if (LoggedIntoAccount())
        PlainLogout();
    SetUsername({});
    SetUsername(DeviceID());
    PasswordSet(CreatePassword(m_username));
}
