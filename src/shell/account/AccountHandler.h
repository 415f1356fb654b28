#pragma once

#include "shell/account/AccountFlows.h"

/// The account operations of the diet scene, for the profile screen and for setting rows "username" and "password".
class AccountHandler : public AccountFlows {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasAccountPanelShown READ HasAccountPanelShown NOTIFY changed)
public:
    explicit AccountHandler(UIState* screen);

    static bool IsEmailValid(const QString& email);

    void Load();
    void UpdateButtons();
    /// The user is signed in to an e-mail account; otherwise the panel for making one shows.
    bool HasAccountPanelShown() const { return m_hasAccount; }

    // These two read the setting rows.
    Q_INVOKABLE void CreateAccount();
    Q_INVOKABLE void LoginToAccount();

    void CreateAccount(const QString& username, const QString& password, TaskCompleteCallback callback);
    void LoginToAccount(const QString& username, const QString& password);
    void ChangeUsername(const QString& newEmail);
    void ChangePassword(const QString& newPassword);
    void ForgotPasswordClicked(QString startingVal);

signals:
    void changed();

protected:
    void Start() override { Load(); }

private:
    struct Credentials {
        QString username;
        QString password;
    };

    /// Nothing, after a message, when the rows hold no usable address and password.
    std::optional<Credentials> ReadRows(const QString& badEmailMessage, const QString& badEmailTitle);
    void UsernameRowChanged(const QString& value);
    void PasswordRowChanged(const QString& value);
    /// The screen has gone home by the time `report` runs.
    void ChangeCredentials(const QString& username, const QString& password, TaskCompleteCallback report);

    bool m_hasAccount = false;
};
