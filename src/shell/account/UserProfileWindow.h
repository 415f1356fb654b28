#pragma once

#include "friends/FriendsList.h"
#include "shell/account/AccountHandler.h"
#include "shell/account/ProfileCard.h"

/// The profile screen: a form to create an account or log in, or else the signed-in user's card and account settings.
class UserProfileWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(AccountHandler* account MEMBER AccountSetup CONSTANT)
    Q_PROPERTY(ProfileCard* card MEMBER Card CONSTANT)
    Q_PROPERTY(QString email MEMBER EmailNameField NOTIFY changed)
    Q_PROPERTY(QString password MEMBER PasswordField NOTIFY changed)
    Q_PROPERTY(bool signedIn MEMBER m_signedIn NOTIFY changed)
    Q_PROPERTY(bool settingsShown MEMBER m_settingsShown NOTIFY changed)
    Q_PROPERTY(FriendsList* friends MEMBER Friends CONSTANT)
public:
    AccountHandler* AccountSetup = nullptr;
    ProfileCard* Card = new ProfileCard(this);
    /// The friends of an e-mail account.
    FriendsList* Friends = new FriendsList(this);
    QString EmailNameField;
    QString PasswordField;

    /// Chooses the screen's face.
    void SetupProfileScreen();

    // Without an e-mail account.
    Q_INVOKABLE void CreateAccount();
    Q_INVOKABLE void Login() { AccountSetup->LoginToAccount(EmailNameField, PasswordField); }
    Q_INVOKABLE void ForgotPasswordClicked() { AccountSetup->ForgotPasswordClicked(EmailNameField); }

    // With one.
    Q_INVOKABLE void ToggleProfileSettingsPanel() { Set(m_settingsShown, !m_settingsShown); }
    Q_INVOKABLE void ChangeFullName();
    /// The answer to a message that asked the user to add their name: whatever it was, the name dialog follows.
    void RequestNameChange(int /*result*/) { ChangeFullName(); }
    Q_INVOKABLE void ChangeUserProfileIcon();
    Q_INVOKABLE void ChangeUserName();
    Q_INVOKABLE void ChangePassword();

    /// A fresh profile screen takes this one's place, with the face that the account now calls for.
    Q_INVOKABLE void ReturnToUserProfile();

    bool HandleBackKey() override { return AccountSetup->IsBusy(); }

protected:
    void Awake() override;

private:
    Routine RecentSigninCheck();
    void ChangeFullNameResponse(QString name);
    void AskForFirstName();

    bool m_signedIn = false;
    bool m_settingsShown = true;
};
