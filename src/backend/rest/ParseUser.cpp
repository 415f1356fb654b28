#include "backend/rest/ParseUser.h"

#include "backend/records/SaveableManagerBase.h"
#include "backend/rest/ParseConnection.h"
#include "backend/rest/ParseQuery.h"
#include "backend/services/SaveSystem.h"
#include "base/AppInfo.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "device/Device.h"
#include "engine/RecordWriter.h"

namespace {

constexpr const char* InstallationIdKey = "installationId";
/// The names of the session file's fields that no save has delivered yet, joined by bars.
constexpr const char* UnsavedFieldsKey = "UnsavedUserFields";

/// A person waits for these, so they go ahead of a running sync. An empty token sends none: the backend refuses any
/// request that carries a dead one.
HttpRequest AccountRequest(const QByteArray& method, const QString& endpoint, const QString& token = {},
                           const QByteArray& body = {})
{
    HttpRequest request;
    request.Method = method;
    request.Url = endpoint;
    request.Headers.Set("X-Parse-Session-Token", token.toUtf8().simplified());
    request.Body = body;
    request.Urgent = true;
    return request;
}

/// Set while the session file takes what the backend answered, which it holds too: that file may reach the disk on the
/// writer's thread. A change made here is written before it is shown.
bool savingBackendCopy = false;

void SaveBackendCopy(const ParseUser& user)
{
    savingBackendCopy = true;
    user.SaveFile();
    savingBackendCopy = false;
}

bool OpensSession(const ResponseHelper& reply)
{
    return !JsonText(reply.Body(), "objectId").isEmpty() && !JsonText(reply.Body(), "sessionToken").isEmpty();
}

ResponsePromise SendLogin(const QString& username, const QString& password)
{
    const QByteArray body = JsonBytes(Json{{"username", username}, {"password", password}});
    return ParseConnection::Accept(ParseConnection::Send(AccountRequest("POST", "login", {}, body)), OpensSession);
}

ResponsePromise RevokeSession(const QString& token)
{
    return token.isEmpty() ? ResponsePromise::Resolved({})
                           : ParseConnection::Send(AccountRequest("POST", "logout", token));
}

ParseUserPtr UserFromText(const QByteArray& text)
{
    const Json fields = ParseJson(text).value_or(Json());
    if (!fields.is_object() || fields.empty())
        return nullptr;
    const auto user = std::make_shared<ParseUser>();
    user->FillFromJson(fields);
    user->Remove("password");
    return user;
}

} // namespace

ParseUser::ParseUser()
{
    ACL.reset();
}

ParseUserPtr ParseUser::CurrentUser()
{
    ParseConnection* connection = ParseConnection::Instance;
    if (!connection)
        return nullptr;
    if (!connection->m_currentUser && !std::exchange(connection->m_sessionFileRead, true)) {
        const ParseMap legacy = std::exchange(connection->ImportedParseData, {}).value_or(ParseMap());
        if (const ParseUserPtr user = UserFromText(legacy.Get("CurrentUser").To<QString>().value_or("").toUtf8()))
            SetCurrentUser(user);
        else
            connection->m_currentUser = Restore();
    }
    return connection->m_currentUser;
}

ParseUserPtr ParseUser::Restore()
{
    RecordWriter::Instance().Settle(UserFilePath());
    const std::optional<QByteArray> text = Files::Read(UserFilePath());
    if (!text)
        return nullptr;
    const ParseUserPtr user = UserFromText(*text);
    if (!user) {
        Log::Warning(Log::Account, "The session file is unreadable");
        return nullptr;
    }
    for (const QString& key : SaveSystem::GetString(UnsavedFieldsKey).split(u'|')) {
        if (user->ContainsKey(key))
            user->m_unsaved.Set(key, user->Value(key));
    }
    return user;
}

void ParseUser::SetCurrentUser(const ParseUserPtr& user)
{
    ParseConnection* connection = ParseConnection::Instance;
    if (!connection)
        return;
    connection->m_currentUser = user;
    connection->m_sessionFileRead = false;
    if (user)
        user->SaveFile();
    emit connection->currentUserChanged();
}

QString ParseUser::UserFilePath()
{
    return AppInfo::DataPath("parseUserFile.json");
}

void ParseUser::SaveFile() const
{
    if (CurrentUser().get() != this)
        return;
    ParseUser stored = *this;
    stored.Remove("password");
    if (const std::optional<QByteArray> text = stored.Serialize(true)) {
        // A failed write is logged, and the next save writes the whole file again.
        if (savingBackendCopy)
            RecordWriter::Instance().WriteLater(UserFilePath(), *text, {});
        else
            RecordWriter::Instance().WriteNow(UserFilePath(), *text);
    }

    QStringList unsaved;
    for (const auto& field : m_unsaved)
        unsaved.append(field.first);
    if (unsaved.isEmpty())
        Device::Instance().Preferences().DeleteKey(UnsavedFieldsKey);
    else
        SaveSystem::SetString(UnsavedFieldsKey, unsaved.join(u'|'));
}

ParseQuery ParseUser::Query()
{
    return ParseQuery("_User");
}

QString ParseUser::InstallationId()
{
    if (!SaveSystem::KeyExists(InstallationIdKey))
        SetInstallationId(NewGuid());
    return SaveSystem::GetString(InstallationIdKey);
}

void ParseUser::SetInstallationId(const QString& id)
{
    SaveSystem::SetString(InstallationIdKey, id);
}

QString ParseUser::EndPoint() const
{
    const ParseUserPtr user = CurrentUser();
    if (!user || user->ObjectId().isEmpty())
        return "users";
    return "users/" + ParseConnection::PathSegment(user->ObjectId());
}

QString ParseUser::Username() const
{
    if (!ContainsKey("username"))
        Log::Debug(Log::Account, "Username doesn't exist!");
    return Text("username");
}

bool ParseUser::IsSessionInUse(const QString& token)
{
    const ParseUserPtr user = CurrentUser();
    return user && user->SessionToken() == token && !user->m_changingCredentials;
}

void ParseUser::SetUntilSaved(const QString& key, const ParseValue& value)
{
    Set(key, value);
    m_unsaved.Set(key, value);
}

bool ParseUser::Refill(const Json& reply, const ParseMap& alsoKept)
{
    ParseMap kept = m_unsaved;
    for (const auto& field : alsoKept)
        kept.Set(field.first, Value(field.first));
    if (!FillFromReply(reply))
        return false;
    for (const auto& [key, value] : kept)
        Set(key, value);
    return true;
}

ResponsePromise ParseUser::Enrol(const QByteArray& method, const QString& endpoint)
{
    ACL.reset();
    const ResponsePromise request = SendFields(AccountRequest(method, endpoint, SessionToken()));
    Remove("password");
    const int logouts = ParseConnection::Instance ? ParseConnection::Instance->m_logouts : 0;
    return ParseConnection::Accept(
        request, [self = Self(), before = CurrentUser(), logouts](const ResponseHelper& reply) {
            // A login or log-out made meanwhile has the last word.
            const bool overtaken = CurrentUser() != before || ParseConnection::Instance->m_logouts != logouts;
            if (overtaken || (self->SessionToken().isEmpty() && !OpensSession(reply)))
                return false;
            // The reply holds only what is new. Without its name, the user would read as signed out at the next start.
            const ParseMap sent = self->Fields();
            self->FillFromJson(reply.Body());
            for (const auto& [key, value] : sent) {
                if (!self->ContainsKey(key))
                    self->Set(key, value);
            }
            SetCurrentUser(self);
            return true;
        });
}

ResponsePromise ParseUser::SignUpAsync()
{
    return Enrol("POST", "users");
}

void ParseUser::SignUp(StringResultDelegate callback)
{
    ParseConnection::Report(SignUpAsync(), std::move(callback));
}

void ParseUser::SignUp(const QString& username, const QString& password, const QString& email,
                       StringResultDelegate callback)
{
    SetUsername(username);
    SetPassword(password);
    SetEmail(email);
    SignUp(std::move(callback));
}

ResponsePromise ParseUser::LinkAuthAccount()
{
    return Enrol("PUT", EndPoint());
}

ResponsePromise ParseUser::LogInAsync(const QString& username, const QString& password)
{
    return ParseConnection::Accept(SendLogin(username, password), [](const ResponseHelper& reply) {
        ParseUserPtr user = CurrentUser();
        if (!user || user->ObjectId() != JsonText(reply.Body(), "objectId"))
            user = std::make_shared<ParseUser>();
        user->Refill(reply.Body());
        SetCurrentUser(user);
        return true;
    });
}

void ParseUser::Login(const QString& username, const QString& password, BoolResultDelegate callback)
{
    ParseConnection::ReportSuccess(LogInAsync(username, password), std::move(callback));
}

ResponsePromise ParseUser::RenewSession(const QString& username, const QString& password)
{
    return ParseConnection::Accept(SendLogin(username, password), [self = Self()](const ResponseHelper& reply) {
        if (CurrentUser() != self || JsonText(reply.Body(), "objectId") != self->ObjectId()) {
            RevokeSession(JsonText(reply.Body(), "sessionToken"));
            return false;
        }
        RevokeSession(self->SessionToken());
        self->Refill(reply.Body());
        SetCurrentUser(self);
        return true;
    });
}

void ParseUser::Logout(BoolResultDelegate callback)
{
    const ParseUserPtr user = CurrentUser();
    const ResponsePromise request = RevokeSession(user ? user->SessionToken() : QString());
    if (user)
        user->SetSessionToken({});
    ParseConnection* connection = ParseConnection::Instance;
    if (connection) {
        connection->m_currentUser.reset();
        connection->m_sessionFileRead = true;
        ++connection->m_logouts;
    }

    // The session file goes last: after a crash halfway, what is left still belongs to its account.
    SaveableManagerBase::ClearLocalDataForAllManagers();
    Device::Instance().Preferences().DeleteAll();
    if (connection)
        emit connection->localDataErased();
    RecordWriter::Instance().Forget(UserFilePath());
    Files::Remove(UserFilePath());

    if (connection)
        emit connection->currentUserChanged();
    ParseConnection::ReportSuccess(request, std::move(callback));
}

ResponsePromise ParseUser::RequestPasswordReset(const QString& email, BoolResultDelegate callback)
{
    const HttpRequest request = AccountRequest("POST", "requestPasswordReset", {}, JsonBytes(Json{{"email", email}}));
    // A network's login page answers with success too, but not with JSON.
    const ResponsePromise outcome = ParseConnection::Accept(
        ParseConnection::Send(request), [](const ResponseHelper& reply) { return reply.Body().is_object(); });
    ParseConnection::ReportSuccess(outcome, std::move(callback));
    return outcome;
}

ResponsePromise ParseUser::SaveAsync()
{
    return Update(*this);
}

void ParseUser::Save(BoolResultDelegate callback)
{
    SaveFile();
    ParseObject::Save(std::move(callback));
}

ResponsePromise ParseUser::ChangeCredentials(const QString& username, const QString& password)
{
    ParseUser changed = *this;
    changed.SetUsername(username);
    changed.SetEmail(username);
    if (!password.isEmpty())
        changed.SetPassword(password);
    const ResponsePromise request = Update(changed);
    if (request.IsCompleted())
        return request;

    m_changingCredentials = true;
    const ResponsePromise outcome;
    const auto end = [self = Self(), username, outcome](bool accepted, const ResponseHelper& reply) {
        self->m_changingCredentials = false;
        if (accepted) {
            self->SetUsername(username);
            self->SetEmail(username);
            self->SaveFile();
        }
        emit ParseConnection::Instance->currentUserChanged();
        accepted ? outcome.Resolve(reply) : outcome.Reject(reply);
    };
    request.Then(ParseConnection::Instance, [end](const ResponseHelper& reply) { end(true, reply); });
    request.Catch(ParseConnection::Instance, [self = Self(), username, password, end](const ResponseHelper& failure) {
        const ParseErrorCode code = failure.ErrorCode();
        if (password.isEmpty() || (code != ParseErrorCode::Unknown && code != ParseErrorCode::InvalidSessionToken))
            return end(false, failure);
        // When only the reply was lost, the change has ended the session and the new credentials are the way back in.
        self->RenewSession(username, password)
            .Then(ParseConnection::Instance, [end](const ResponseHelper& reply) { end(true, reply); })
            .Catch(ParseConnection::Instance, [end, failure](const ResponseHelper&) { end(false, failure); });
    });
    return outcome;
}

ResponsePromise ParseUser::Update(const ParseUser& fields)
{
    const ResponsePromise request = fields.SendFields(AccountRequest("PUT", EndPoint(), SessionToken()));
    Remove("password");
    return ParseConnection::Accept(request, [self = Self(), sent = m_unsaved](const ResponseHelper& reply) {
        if (!self->MergeSaveReply(reply.Body()))
            return false;
        for (const auto& [key, value] : sent) {
            if (self->m_unsaved.Get(key) == value)
                self->m_unsaved.Remove(key);
        }
        SaveBackendCopy(*self);
        return true;
    });
}

ResponsePromise ParseUser::FetchAsync()
{
    const ParseUserPtr user = CurrentUser();
    const QString token = user ? user->SessionToken() : QString();
    const ResponsePromise request = ParseConnection::Send(AccountRequest("GET", "users/me", token));
    if (!user)
        return request;
    // A save may deliver these while the fetch is out, too late for its reply to show them.
    return ParseConnection::Accept(request, [user, token, unsaved = user->m_unsaved](const ResponseHelper& reply) {
        if (!IsSessionInUse(token) || !OpensSession(reply) || !user->Refill(reply.Body(), unsaved))
            return false;
        SaveBackendCopy(*user);
        return true;
    });
}
