// How the account's user object is refreshed from the backend and saved to it.

#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "backend/services/ServiceRecords.h"
#include "base/AppInfo.h"
#include "base/Json.h"
#include "base/Log.h"

void FitnessUser::Refresh(TaskCompleteCallback callback, float /*timeout*/)
{
    if (!ParseUser()) {
        callback(true, "Null User");
        return;
    }
    if (!HasAccount() && LoggedIntoAccount())
        SetUsername(ActiveUsername());
    DoRefresh(std::move(callback));
}

Routine FitnessUser::DoRefresh(TaskCompleteCallback callback)
{
    Log::Debug(Log::Account, "Username is " + Shown(Username()) + " ID = " + ServerID());
    Log::Debug(Log::Account, "Datapath is " + AppInfo::Current().DataDirectory);
    Note(Shown(m_username) + " Refresh()");

    co_await ConnectionMonitor::UntilChecked();
    if (!ConnectionMonitor::IsOnline()) {
        callback(true, "OFFLINE");
        co_return;
    }
    if (!ParseUser()) {
        Log::Debug(Log::Account, "REFRESH SHOULD NOT HAVE BEEN CALLED. NO PARSE USER");
        CreateAnonUser(callback);
        co_return;
    }

    // The anonymous account is between two sessions after one was rejected; it can always get a new one.
    const bool renewing = SessionToken().isEmpty() && HasParseUser() && !HasAccount();
    if (renewing) {
        const Routine login = LoginTask();
        co_await login;
        if (!ParseUser() || (SessionToken().isEmpty() && m_loginError != ParseErrorCode::ObjectNotFound)) {
            callback(true, ToString(m_loginError));
            co_return;
        }
    }

    const ParseUserPtr user = ParseUser();
    const QString token = user->SessionToken();
    const ResponsePromise request = user->FetchAsync();
    const ResponseHelper reply = co_await request;
    if (!::ParseUser::IsSessionInUse(token)) {
        // The answer is about a session that a login, log-out or password change has replaced meanwhile.
        co_await UntilUserIsFree();
        Refresh(callback);
        co_return;
    }
    if (request.IsFaulted()) {
        RefreshFailed(reply, renewing, callback);
        co_return;
    }

    m_online = true;
    Remember(user->Username(), {});
    if (m_verified)
        emit accountVerified();
    else
        SetVerified(true);
    user->Set("LastLoginUsing", QString(AppInfo::Current().ProductName + u' ' + AppInfo::Version()));
    Note(Shown(m_username) + " Refresh complete.");
    Save();
    callback(false, {});
}

void FitnessUser::RefreshFailed(const ResponseHelper& reply, bool renewing, const TaskCompleteCallback& callback)
{
    using enum ParseErrors::Code;
    const ParseErrorCode code = reply.ErrorCode();
    const bool sessionEnded = code == ObjectNotFound || code == InvalidSessionToken;
    if (sessionEnded)
        ParseUser()->SetSessionToken({});
    Note(Shown(m_username) + u' ' + ToString(code) + " trying to refresh user. Msg = " + reply.Error());
    ErrorReport::Send(reply.Error(), "DoRefresh:   " + reply.Error());

    if (sessionEnded) {
        ParseUser()->SaveFile();
        SetVerified(false);
        const bool anonymous = !HasAccount();
        if (anonymous && !renewing && HasParseUser())
            return Refresh(callback);
        callback(true, "Invalid Session");
        if (anonymous)
            PlainLogout();
        return;
    }
    if (code != InternalServerError && code != ConnectionFailed && code != OtherCause)
        m_online = true;
    SetVerified(false);
    callback(true, ToString(code));
}

void FitnessUser::Set(const QString& key, const ParseValue& value, bool save)
{
    const ParseUserPtr user = ParseUser();
    // One value that cannot be written would hold up the session file and every later save.
    if (!user || !ParseObject::PrepObjectForEncoding(value).ToJson())
        return;
    user->SetUntilSaved(key, value);
    if (!m_writeFile.IsPending()) {
        m_writeFile = FrameLoop::Instance().AtEndOfFrame(this, [] {
            if (const ParseUserPtr current = ParseUser())
                current->SaveFile();
        });
    }
    if (save)
        Save();
}

void FitnessUser::Save()
{
    if (!ParseUser()) {
        if (IsOnline())
            Log::Debug(Log::Account, "User isn't logged in!");
        return;
    }
    m_saveAgain = true;
    if (!m_saveTask.IsRunning())
        m_saveTask = DoSave();
}

Routine FitnessUser::DoSave()
{
    while (m_saveAgain) {
        co_await NextFrameSoon();
        co_await UntilReachable();
        co_await UntilUserIsFree();
        m_saveAgain = false;
        const ParseUserPtr user = ParseUser();
        if (!user)
            co_return;

        const QString token = user->SessionToken();
        SetSendingUser(true);
        const ResponsePromise request = user->SaveAsync();
        const ResponseHelper reply = co_await request;
        SetSendingUser(false);
        if (!request.IsFaulted()) {
            Log::Debug(Log::Account, "User data saved");
            m_saveFollowedUp = false;
        } else if (::ParseUser::IsSessionInUse(token)) {
            SaveFailed(reply);
        } else if (ParseUser() == user) {
            m_saveAgain = true;
        }
    }
}

void FitnessUser::SaveFailed(const ResponseHelper& reply)
{
    const ParseErrorCode code = reply.ErrorCode();
    Log::Debug(Log::Account, ToString(code) + " trying to save user " + Shown(m_username));
    Note(Shown(m_username) + " DoSave Error = " + ToString(code) + ": msg = " + reply.Error());

    if (code == ParseErrorCode::InvalidSessionToken || code == ParseErrorCode::SessionMissing) {
        SetVerified(false);
        ParseUser()->SetSessionToken({});
        ParseUser()->SaveFile();
        RecoverSession();
    } else if (!std::exchange(m_saveFollowedUp, true)) {
        ErrorReport::Send(ToString(code), "Save(): " + reply.Error());
        Invoke(0.5, [this] { Refresh(); });
    }
}

Routine FitnessUser::RecoverSession()
{
    if (!HasAccount()) {
        const Routine login = LoginTask();
        co_await login;
    } else if (!m_password.isEmpty()) {
        const ResponsePromise login = ParseUser()->RenewSession(Username(), m_password);
        co_await login;
        LoginGenericCallback(!login.IsFaulted());
    }
    if (!SessionToken().isEmpty() && !std::exchange(m_saveFollowedUp, true))
        Save();
}
