#pragma once

#include "backend/rest/ParseUser.h"
#include "engine/Component.h"

/// The current account: the device's anonymous one or an e-mail account, its session, and the settings stored on it.
///
/// Create it in the start scene after the `ParseConnection`; it outlives scene loads.
class FitnessUser : public Component {
    Q_OBJECT
public:
    using TaskCompleteCallback = Callback<void(bool failed, QString error)>;

    static inline QPointer<FitnessUser> Instance;

    /// Made on first use, and anew after a log-out. When the device store has lost it while the anonymous account's
    /// session is still on the device, it is taken back from there: the account's name is the id. Never logged: the
    /// account's password follows from it.
    static QString DeviceID();
    /// The password of an anonymous account, derived from its name. An e-mail address gets none and reloads the scene.
    static QString CreatePassword(const QString& name);

    /// The e-mail address last used on this device, else the current user's name.
    QString Username() const;
    void SetUsername(const QString& name);
    bool UsernameSet() const { return !m_username.isEmpty(); }
    bool HasAccount() const { return Username().contains(u'@'); }
    QString Email() const;

    static ParseUserPtr ParseUser() { return ::ParseUser::CurrentUser(); }
    static QString ActiveUsername();
    static QString ServerID();
    static QString SessionToken();
    static bool HasParseUser() { return !ActiveUsername().isEmpty(); }
    static bool LoggedIntoAccount() { return ActiveUsername().contains(u'@'); }
    static bool WasLoggedIn();
    static void SetWasLoggedIn(bool value);

    /// The backend has confirmed the account in this run.
    bool Verified() const { return m_verified; }
    void SetVerified(bool verified);
    bool IsOnline() const;
    void SetIsOnline(bool online) { m_online = online; }
    /// This run's account events, one a line, for the support form.
    QString DebugLog() const { return m_logger; }

    /// A field of the user object as last fetched or set.
    template <class T>
    static T Get(const QString& key, T fallback)
    {
        const ParseUserPtr user = ParseUser();
        return user && user->ContainsKey(key) ? user->Get<T>(key) : fallback;
    }
    /// Does nothing without a current user.
    void Set(const QString& key, const ParseValue& value, bool save);
    /// Sends the user object in the background, once there is a network.
    void Save();
    bool IsSaving() const { return m_saveTask.IsRunning(); }

    /// Fails with "Null User", "OFFLINE", "Invalid Session" or an error code's name. A rejected session costs no local
    /// data: the anonymous account logs in again, and an e-mail account waits for its password. Only an anonymous
    /// account that no longer exists is logged out.
    void Refresh(TaskCompleteCallback callback = {}, float timeout = 10);
    void CreateAnonUser(TaskCompleteCallback callback = {});
    /// Gives up a sign-up that is under way; it does not call back.
    void CancelCreateAnonUser() { m_signUpTask.Stop(); }
    /// A refused login changes nothing. The promise tells why it failed; its handlers run after the callback.
    ResponsePromise Login(const QString& username, const QString& password, BoolResultDelegate callback = {});
    /// Logs in again as `Username`, asking for the password when it is needed.
    void Login();
    void DefaultLogin();
    Routine WaitForLogin(TaskCompleteCallback callback);
    /// Erases all local data and goes on with a new anonymous account.
    void Logout();
    /// Erases all local data and leaves no account.
    void PlainLogout();

    /// An empty password keeps the present one. Given an e-mail address, the anonymous account becomes an e-mail
    /// account with the same id and its local data; without any account, one is made. Fails with an error code's name.
    void ChangeUsernamePassword(const QString& username, const QString& password, TaskCompleteCallback callback);
    void DeleteAccount(TaskCompleteCallback callback);
    ResponsePromise PasswordReset(const QString& email, BoolResultDelegate callback);

    void PromptForPassword();
    bool IsAwaitingPassword() const { return m_awaitingPassword; }
    /// An empty text counts as cancelled.
    void PasswordSet(const QString& password);
    /// Falls back to the device's anonymous account.
    void PasswordCancelled();

    void ErrorCallback(int code);
    /// Restarts the app at its start scene.
    static void Reboot();

signals:
    /// When `Verified` turns true, and again on every successful refresh.
    void accountVerified();
    /// Asks for a masked text prompt (unless one is on top), answered with `PasswordSet` or `PasswordCancelled`.
    void passwordRequested(const QString& message, const QString& title);
    /// Wakes the account's own waiting tasks.
    void taskStateChanged(QPrivateSignal);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine DoRefresh(TaskCompleteCallback callback);
    void RefreshFailed(const ResponseHelper& reply, bool renewing, const TaskCompleteCallback& callback);
    Routine DoSave();
    void SaveFailed(const ResponseHelper& reply);
    Routine RecoverSession();

    Routine DoCreateAnonUser(TaskCompleteCallback callback);
    static ParseUserPtr NewUser(const QString& username, const QString& password, const QString& email);
    /// The login task: the running one, or a new one.
    Routine LoginTask();
    Routine DoLogin();
    Routine AskForPassword();
    void LoginGenericCallback(bool success);
    void LoginDone(bool failed, QString error);
    Routine WaitAndCallback(ResponsePromise request, TaskCompleteCallback callback);

    Routine DoChangeUsernamePassword(QString username, QString password, TaskCompleteCallback callback);
    Routine CreateEmailAccount(QString username, QString password, TaskCompleteCallback callback);
    Routine PostPasswordLogin(QString password, TaskCompleteCallback callback);

    static QString Normalised(const QString& username) { return username.toLower().trimmed(); }
    static Wait UntilReachable();
    static bool IsEmail(const QString& username) { return username.contains(u'@'); }
    /// The name as a log line may give it: an e-mail address, but never the anonymous account's name.
    static QString Shown(const QString& username);
    void Remember(const QString& username, const QString& password);
    void Note(const QString& line) { m_logger += line + u'\n'; }
    Wait UntilUserIsFree() const;
    void SetSendingUser(bool sending);

    static constexpr const char* RealUsernameKey = "RealUsername";

    mutable QString m_username;
    QString m_password;
    bool m_verified = false;
    bool m_online = true;
    QString m_logger;

    bool m_awaitingPassword = false;
    Routine m_signUpTask;
    Routine m_loginTask;
    Routine m_saveTask;
    ParseErrorCode m_loginError = ParseErrorCode::Unknown;
    bool m_saveAgain = false;
    /// A failed save is followed up once only, or a refusing backend would be asked without end.
    bool m_saveFollowedUp = false;
    /// Saves and credential changes take turns, since each sends the name and a password change ends the session.
    bool m_sendingUser = false;
    DelayedCall m_writeFile;
};
