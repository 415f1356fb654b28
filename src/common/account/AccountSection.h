#pragma once

#include "backend/account/FitnessUser.h"
#include "ui/stack/UIState.h"

class SettingRow;

/// The account part of the fasting and exercise editions' settings screens: the e-mail and password rows, and the
/// flows that make, enter, change, leave and delete an e-mail account. The two editions differ only in `Texts`.
///
/// It is a child of its settings screen, whose rows "username" and "password" it fills and listens to.
class AccountSection : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasAccountPanelShown READ HasAccountPanelShown NOTIFY changed)
    Q_PROPERTY(bool hasPrivacyPolicy READ HasPrivacyPolicy CONSTANT)
public:
    /// What one edition says and does apart from the other.
    struct Texts {
        /// The product name of the build that shows the section.
        QString edition;
        QString verifyPasswordChange;
        QString verifyPasswordChangeTitle;
        QString passwordChangeFailedTitle;
        QString loggedOut;
        QString deleteFailedTitle;
        QString deletedTitle;
        /// Sign-ups and logins are counted.
        bool reportsSignUps = false;
    };
    static const Texts& IldrunTexts();
    static const Texts& VormackTexts();

    /// The name of the counted event.
    static constexpr char SignUpEvent[] = "sign_up";
    /// What the password row shows, and holds until a new password is typed.
    static inline const QString UnchangedPassword = QStringLiteral("••••••");
    static constexpr int ShortestPassword = 6;

    AccountSection(UIState* screen, Texts texts);

    /// Not empty, with an "@" that does not begin it, and a "." that is not last.
    static bool IsEmailValid(const QString& email);
    /// Lower-cased and without blanks.
    static QString Normalised(QString email);
    static bool HasPrivacyPolicy();

    const Texts& GetTexts() const { return m_texts; }
    bool HasAccountPanelShown() const { return m_hasAccount; }
    bool IsBusy() const { return m_busy; }

    /// Fills both rows from the account; the first time it also starts listening to them.
    void Load();
    void UpdateButtons();

    Q_INVOKABLE void CreateAccount();
    Q_INVOKABLE void LoginToAccount();
    void ChangeUsername(const QString& newEmail);
    void ChangePassword(const QString& newPassword);
    Q_INVOKABLE void Logout();
    void DoLogout(int answer);
    Q_INVOKABLE void DeleteAccount();
    void ConfirmDelete(int answer);
    void Deleted(bool failed, QString error);
    Q_INVOKABLE void ForgotPasswordClicked();
    Q_INVOKABLE void PrivacyClicked();

signals:
    void changed();

protected:
    void Start() override;
    /// The overlay must not outlive the flow that put it up.
    void OnDestroy() override;

private:
    using Step = Callback<void()>;

    UIManager* Manager() const { return m_screen->Manager(); }
    SettingRow* Row(const QString& name) const;
    QString RowValue(const QString& name) const;
    bool IsOffline(const QString& what);
    void BeginWait(const QString& message);
    void EndWait();
    /// `onClosed` follows however the message is closed, the back key included.
    void Tell(const QString& message, const QString& title, Step onClosed = {});
    Step Reboot() const;

    void UsernameRowChanged();
    void PasswordRowChanged();
    void AccountCreated(bool failed, QString error);
    void LoginAnswered(bool accepted);
    Routine LogoutAndTell();
    void ResetAddressEntered(QString text);

    UIState* const m_screen;
    const Texts m_texts;
    bool m_hasAccount = false;
    bool m_bound = false;
    bool m_busy = false;
    QPointer<UIState> m_busyScreen;
};
