#pragma once

#include "common/account/AccountFlows.h"

class SettingRow;

/// The account section of a settings or profile screen, in every edition: the e-mail and password rows, the panel
/// that fits the account, and the flows that make, enter, change, leave and delete an e-mail account. The editions
/// differ only in their `Texts`.
///
/// It is a child of its screen. It fills and listens to the rows "username" and "password", the screen's own or else
/// the nearest on the stack.
class AccountSection : public AccountFlows {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasAccountPanelShown READ HasAccountPanelShown NOTIFY changed)
public:
    static const Texts& IldrunTexts();
    static const Texts& VormackTexts();

    /// What the password row shows, and holds until a new password is typed.
    static inline const QString UnchangedPassword = QStringLiteral("••••••");
    static constexpr int ShortestPassword = 6;

    AccountSection(UIState* screen, Texts texts);

    /// Not empty, with an "@" that does not begin it, and a "." that is not last.
    static bool IsEmailValid(const QString& email);
    /// Lower-cased and without white space.
    static QString Normalised(const QString& email);

    /// The user is signed in to an e-mail account; otherwise the panel for making one shows.
    bool HasAccountPanelShown() const { return m_hasAccount; }

    /// Fills both rows from the account; the first time it also starts listening to them.
    void Load();
    void UpdateButtons();

    // These two read the rows.
    Q_INVOKABLE void CreateAccount();
    Q_INVOKABLE void LoginToAccount();
    void ChangeUsername(const QString& newEmail);
    void ChangePassword(const QString& newPassword);
    /// Starts from the "username" row's value.
    Q_INVOKABLE void ForgotPasswordClicked();

    /// Has the password repeated and makes the account; `callback` as for `SignUp`.
    virtual void CreateAccount(const QString& username, const QString& password, TaskCompleteCallback callback);
    /// Restarts the app on the account.
    void LoginToAccount(const QString& username, const QString& password);

signals:
    void changed();

protected:
    void Start() override;
    void Refresh() override { Load(); }
    void ResetAddressChosen(const QString& email) override;

    /// A reset begun from a form rather than from the rows, which keep their value.
    void ForgotPasswordFromForm(const QString& startingText, Callback<void(QString)> askAgain);

private:
    struct Credentials {
        QString username;
        QString password;
    };

    SettingRow* Row(const QString& name) const;
    QString RowValue(const QString& name) const;
    /// Nothing, after a message, when the rows hold no usable address and password.
    std::optional<Credentials> ReadRows(const QString& badEmailMessage, const QString& badEmailTitle);
    void UsernameRowChanged();
    void PasswordRowChanged();

    bool m_hasAccount = false;
    bool m_bound = false;
    /// The reset under way began from the rows, and its address goes into the "username" row.
    bool m_resetFillsRow = false;
};
