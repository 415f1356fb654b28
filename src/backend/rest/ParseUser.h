#pragma once

#include "backend/rest/ParseObject.h"

class ParseUser;
using ParseUserPtr = std::shared_ptr<ParseUser>;

/// A backend user with the operations of an account. The current one lives in the connection and in the session file.
class ParseUser : public ParseObject {
public:
    /// A user has no access list but the one that the backend gave it.
    ParseUser();

    /// Restored from the session file when needed; null when signed out or without a `ParseConnection`.
    static ParseUserPtr CurrentUser();
    /// A user is written to the session file at once; null leaves the file alone.
    static void SetCurrentUser(const ParseUserPtr& user);
    static void ClearUserInMemory() { SetCurrentUser(nullptr); }
    static QString UserFilePath();
    static ParseQuery Query();

    static QString InstallationId();
    static void SetInstallationId(const QString& id);

    /// Replaces the current user only when the backend accepts.
    static ResponsePromise LogInAsync(const QString& username, const QString& password);
    static void Login(const QString& username, const QString& password, BoolResultDelegate callback);
    /// Ends the session and erases every local record and the whole device store, all before the backend answers.
    static void Logout(BoolResultDelegate callback = {});
    static ResponsePromise RequestPasswordReset(const QString& email, BoolResultDelegate callback);

    QString ClassName() const override { return "_User"; }
    QString EndPoint() const override;

    QString SessionToken() const { return Text("sessionToken"); }
    void SetSessionToken(const QString& token) { Set("sessionToken", token); }
    QString Username() const;
    void SetUsername(const QString& name) { m_data.Set("username", name); }
    QString Password() const { return Text("password"); }
    /// Goes out with the next save or sign-up, and is then forgotten.
    void SetPassword(const QString& password) { Set("password", password); }
    QString Email() const { return Text("email"); }
    void SetEmail(const QString& email) { Set("email", email); }

    /// The user becomes the current one when the backend accepts.
    ResponsePromise SignUpAsync();
    void SignUp(StringResultDelegate callback);
    void SignUp(const QString& username, const QString& password, const QString& email, StringResultDelegate callback);
    ResponsePromise LinkAuthAccount();

    /// Sets a field that no fetch or login overwrites, in this run or a later one, until a save has delivered it.
    void SetUntilSaved(const QString& key, const ParseValue& value);
    /// Saves the user under a new name and e-mail address, and a new password unless that is empty. The object changes
    /// only when the backend accepts.
    ResponsePromise ChangeCredentials(const QString& username, const QString& password);
    /// Logs into this same account again and then ends the earlier session; a login to another account is a failure.
    ResponsePromise RenewSession(const QString& username, const QString& password);
    /// Whether the backend's refusal of this token means that the session is over. It does not when the token has been
    /// replaced since, or is being replaced by a password change.
    static bool IsSessionInUse(const QString& token);

    ResponsePromise SaveAsync() override;
    void Save(BoolResultDelegate callback) override;
    /// Fetches the user whom the session belongs to.
    ResponsePromise FetchAsync() override;

    /// Writes the session file, which never holds the password, when this is the current user.
    void SaveFile() const;

private:
    ParseUserPtr Self() { return std::static_pointer_cast<ParseUser>(shared_from_this()); }
    static ParseUserPtr Restore();
    ResponsePromise Enrol(const QByteArray& method, const QString& endpoint);
    /// Replaces the fields, except for the given ones and those that still wait for a save.
    bool Refill(const Json& reply, const ParseMap& alsoKept = {});
    /// Sends `fields`, this user or a changed copy, and takes the reply into this user.
    ResponsePromise Update(const ParseUser& fields);

    ParseMap m_unsaved;
    bool m_changingCredentials = false;
};
