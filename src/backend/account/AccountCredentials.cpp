// How the account's name and password are changed, and how it is deleted.

#include "backend/account/FitnessUser.h"
#include "backend/services/SaveSystem.h"
#include "backend/services/ServiceRecords.h"
#include "base/Log.h"

void FitnessUser::ChangeUsernamePassword(const QString& username, const QString& password,
                                         TaskCompleteCallback callback)
{
    DoChangeUsernamePassword(Normalised(username), password, std::move(callback));
}

Routine FitnessUser::DoChangeUsernamePassword(QString username, QString password, TaskCompleteCallback callback)
{
    co_await UntilUserIsFree();
    const ParseUserPtr user = ParseUser();
    if (!user) {
        CreateEmailAccount(username, password, callback);
        co_return;
    }
    Log::Debug(Log::Account, "Changing username");
    Note(Shown(username) + " Changing password");
    if (!password.isEmpty())
        Log::Debug(Log::Account, "Changing password");
    const QString oldUserName = user->Username();
    const bool newAcctSignup = !IsEmail(oldUserName) && IsEmail(username);

    SetSendingUser(true);
    const ResponsePromise change = user->ChangeCredentials(username, password);
    const ResponseHelper reply = co_await change;
    SetSendingUser(false);

    if (change.IsFaulted() || ParseUser() != user) {
        const ParseErrorCode code = reply.ErrorCode();
        Log::Debug(Log::Account, "USERNAME CHANGE ERROR: " + ToString(code));
        callback(true, ToString(code));
        co_return;
    }
    Remember(username, password);
    if (newAcctSignup)
        PostPasswordLogin(password.isEmpty() ? CreatePassword(oldUserName) : password, callback);
    else
        callback(false, {});
}

Routine FitnessUser::CreateEmailAccount(QString username, QString password, TaskCompleteCallback callback)
{
    Log::Debug(Log::Account, "User was null, creating new account");
    Note(Shown(username) + " User was null creating new account.");
    const ResponsePromise request = NewUser(username, password, username)->SignUpAsync();
    co_await request;
    if (!request.IsFaulted())
        Remember(username, password);
    callback(request.IsFaulted(), request.IsFaulted() ? ToString(request.Result().ErrorCode()) : "Faulted");
}

Routine FitnessUser::PostPasswordLogin(QString password, TaskCompleteCallback callback)
{
    // The old session ends only once the new one stands, so a failure here never leaves the records without an account.
    const ResponsePromise login = ParseUser()->RenewSession(m_username, password);
    const ResponseHelper reply = co_await login;
    if (login.IsFaulted()) {
        Log::Warning(Log::Account, "ERROR RESOLVING PASSWORD CHANGE! " + ToString(reply.ErrorCode()));
        Reboot();
        co_return;
    }
    Log::Debug(Log::Account, "Password change successful");
    std::make_shared<AccountSignup>()->Register();
    co_await NextFrameSoon();
    callback(false, "Faulted");
}

void FitnessUser::DeleteAccount(TaskCompleteCallback callback)
{
    const ParseUserPtr user = ParseUser();
    if (!user) {
        callback(true, "User is NULL");
        return;
    }
    const ResponsePromise request = user->DeleteAsync().Then(this, [this, user](const ResponseHelper&) {
        if (ParseUser() != user)
            return;
        user->SetSessionToken({}); // It went with the account.
        PlainLogout();
        m_username.clear();
        m_password.clear();
    });
    SaveSystem::SetString(RealUsernameKey, {});
    WaitAndCallback(request, std::move(callback));
}

ResponsePromise FitnessUser::PasswordReset(const QString& email, BoolResultDelegate callback)
{
    return ::ParseUser::RequestPasswordReset(email.toLower().remove(u' '), std::move(callback));
}
