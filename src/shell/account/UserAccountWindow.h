#pragma once

#include "common/account/AccountFlows.h"

/// The start scene's window for logging in, signing up, or going on with the device's anonymous account.
class UserAccountWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(AccountFlows* flows MEMBER m_flows CONSTANT)
    Q_PROPERTY(QString email MEMBER m_emailInput NOTIFY changed)
    Q_PROPERTY(QString password MEMBER m_passwordInput NOTIFY changed)
    Q_PROPERTY(bool isLogin READ IsLogin NOTIFY changed)
    Q_PROPERTY(QString failure MEMBER m_failure NOTIFY changed)
public:
    enum class AccountCompletionState {
        None = 0,
        CreatingAccount = 1,
        LoggingIn = 2,
        EnteringAnonymously = 3,
        Finish = 4
    };

    static bool IsEmailValid(const QString& email);
    static const AccountFlows::Texts& WindowTexts();

    AccountCompletionState CompletionState() const { return m_completionState; }
    /// Any outcome takes the window off the stack, which lets the start-up go on.
    void SetCompletionState(AccountCompletionState state);

    bool IsLogin() const { return m_isLogin; }
    Q_INVOKABLE void ToggleLoginWindow(bool value);
    Q_INVOKABLE void SubmitAccount();
    void LoginSubmit();
    void LoginToAccount(const QString& email, const QString& password);
    void CreateAccount(const QString& email, const QString& password, FitnessUser::TaskCompleteCallback callback);
    Q_INVOKABLE void ForgotPassword();
    Q_INVOKABLE void UseAnonymously();

    /// The start screen's status line.
    void ShowStartLine(const QString& text);
    /// Leaves the app, as on a home screen: there is nothing to go back to.
    bool HandleBackKey() override;

protected:
    void Awake() override;

private:
    Routine CreateAnonAccount();

    AccountFlows* m_flows = nullptr;
    QString m_emailInput;
    QString m_passwordInput;
    /// The start screen's status line lies under this window, so a failure is repeated here.
    QString m_failure;
    bool m_isLogin = true;
    AccountCompletionState m_completionState = AccountCompletionState::None;
};
