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
    /// Ends the session and keeps the local data. Resolves at once when there was no session to revoke.
    static ResponsePromise EndSession();
    static void RequestPasswordReset(const QString& email, BoolResultDelegate callback);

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

    ResponsePromise SaveAsync() override;
    void Save(BoolResultDelegate callback) override;
    /// Fetches the user whom the session belongs to.
    ResponsePromise FetchAsync() override;

    /// Writes the session file, which never holds the password.
    void SaveFile() const;

private:
    ParseUserPtr Self() { return std::static_pointer_cast<ParseUser>(shared_from_this()); }
};
