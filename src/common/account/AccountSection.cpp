#include "common/account/AccountSection.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/records/SaveableManagerBase.h"
#include "backend/rest/ParseErrorCode.h"
#include "backend/services/ServiceRecords.h"
#include "base/AppInfo.h"
#include "base/Deployment.h"
#include "device/Device.h"
#include "engine/FrameLoop.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Popup.h"
#include "ui/dialogs/StringPopup.h"
#include "ui/stack/UIManager.h"
#include "ui/widgets/settings/SettingRow.h"

namespace {

constexpr double SecondsForNewAnonymousAccount = 5;

} // namespace

const AccountSection::Texts& AccountSection::IldrunTexts()
{
    static const Texts texts{
        .edition = AppInfo::Fasting,
        .verifyPasswordChange = "Please verify your password change.",
        .verifyPasswordChangeTitle = "Password",
        .passwordChangeFailedTitle = "Error",
        .loggedOut = "Logged out. We will now reboot the app.",
        .deleteFailedTitle = "Unable to Delete",
        .deletedTitle = "Deleted",
        .reportsSignUps = false,
    };
    return texts;
}

const AccountSection::Texts& AccountSection::VormackTexts()
{
    static const Texts texts{
        .edition = AppInfo::Exercise,
        .verifyPasswordChange = "Please verify your password change",
        .verifyPasswordChangeTitle = "",
        .passwordChangeFailedTitle = "Password",
        .loggedOut = "You have been logged out.",
        .deleteFailedTitle = "Error",
        .deletedTitle = "Account Deleted",
        .reportsSignUps = true,
    };
    return texts;
}

AccountSection::AccountSection(UIState* screen, Texts texts)
    : m_screen(screen)
    , m_texts(std::move(texts))
{
}

bool AccountSection::IsEmailValid(const QString& email)
{
    const qsizetype dot = email.indexOf(u'.');
    return !email.isEmpty() && email.contains(u'@') && dot >= 0 && !email.startsWith(u'@') && dot != email.size() - 1;
}

QString AccountSection::Normalised(QString email)
{
    email.removeIf([](QChar character) { return character.isSpace(); });
    return email.toLower();
}

bool AccountSection::HasPrivacyPolicy()
{
    return !Deployment::Current().PrivacyPolicyAddress.isEmpty();
}

void AccountSection::Start()
{
    if (AppInfo::Current().ProductName == m_texts.edition)
        Load();
}

void AccountSection::OnDestroy()
{
    if (m_busy)
        EndWait();
}

SettingRow* AccountSection::Row(const QString& name) const
{
    for (SettingRow* row : m_screen->findChildren<SettingRow*>()) {
        if (row->VariableName == name)
            return row;
    }
    return nullptr;
}

QString AccountSection::RowValue(const QString& name) const
{
    const SettingRow* row = Row(name);
    return row ? row->GetValue() : QString();
}

void AccountSection::Load()
{
    const bool signedIn = FitnessUser::LoggedIntoAccount();
    SettingRow* username = Row("username");
    SettingRow* password = Row("password");
    // The values go in before the handlers, so that filling the rows starts no flow.
    if (username)
        username->StringResult(signedIn ? FitnessUser::ActiveUsername() : "No Account");
    if (password)
        password->StringResult(signedIn ? UnchangedPassword : QString());
    if (!m_bound) {
        m_bound = true;
        if (username)
            connect(username, &SettingRow::valueChanged, this, &AccountSection::UsernameRowChanged);
        if (password)
            connect(password, &SettingRow::valueChanged, this, &AccountSection::PasswordRowChanged);
    }
    UpdateButtons();
}

void AccountSection::UpdateButtons()
{
    if (!FitnessUser::Instance)
        return;
    const bool signedIn = FitnessUser::LoggedIntoAccount();
    if (std::exchange(m_hasAccount, signedIn) != signedIn)
        emit changed();
}

bool AccountSection::IsOffline(const QString& what)
{
    if (ConnectionMonitor::IsOnline())
        return false;
    Tell("We are unable to " + what + " your account because you are not online. Please try again later.",
         "Not Online");
    return true;
}

void AccountSection::BeginWait(const QString& message)
{
    m_busy = true;
    m_busyScreen = Manager()->CurrentState();
    if (m_busyScreen) {
        m_busyScreen->LoadingMessage = message;
        m_busyScreen->SetIsLoading(true);
    }
}

void AccountSection::EndWait()
{
    m_busy = false;
    if (m_busyScreen) {
        m_busyScreen->SetIsLoading(false);
        m_busyScreen->LoadingMessage.clear();
    }
    m_busyScreen.clear();
}

void AccountSection::Tell(const QString& message, const QString& title, Step onClosed)
{
    Popup* dialog = Manager()->ShowMessage(message, "OK", title);
    if (!dialog || !onClosed)
        return;
    connect(dialog, &UIState::supressedChanged, Manager(), [dialog, onClosed] {
        if (!dialog->IsOnStack())
            FrameLoop::Instance().Soon(dialog->Manager(), onClosed);
    });
}

AccountSection::Step AccountSection::Reboot() const
{
    return {Manager(), UIManager::Reboot};
}

void AccountSection::CreateAccount()
{
    if (IsOffline("create"))
        return;
    const QString email = Normalised(RowValue("username"));
    if (!IsEmailValid(email))
        return Tell("Please enter a valid email address first.", "Email");
    const QString password = RowValue("password");
    if (password == UnchangedPassword || password.size() < ShortestPassword)
        return Tell("Passwords must be 6 characters or more.", "Password");

    const auto repeated = [this, email, password](QString text) {
        BeginWait("Creating your account..");
        if (text != password) {
            EndWait();
            return Tell("Your passwords do not match, passwords are case sensitive.", "Password");
        }
        FitnessUser::Instance->ChangeUsernamePassword(email, password, {this, &AccountSection::AccountCreated});
    };
    Manager()->PushPasswordPopup("Please verify your password:", "Password", {this, repeated});
}

void AccountSection::AccountCreated(bool failed, QString error)
{
    EndWait();
    if (failed) {
        if (error == ToString(ParseErrorCode::UsernameTaken) || error == ToString(ParseErrorCode::UserEmailTaken))
            Tell("An account already exists with that email. Please try logging in.", "Log In");
        else
            Tell("There was an error creating your account: " + error, "Error");
        return;
    }
    Tell("Your account was created successfully!", "Account Created");
    Load();
    // The records made before are the account's now, and the managers take them up again from the server.
    for (SaveableManagerBase* manager : SaveableManagerBase::Managers())
        manager->LoadAllFromServer();
    if (m_texts.reportsSignUps && LocalUser::Instance)
        Analytics::Track(SignUpEvent, "day", LocalUser::Instance->DayCount());
}

void AccountSection::LoginToAccount()
{
    if (IsOffline("login to"))
        return;
    const QString email = Normalised(RowValue("username"));
    if (!IsEmailValid(email))
        return Tell("Please enter your email address and a password first.", "Email & Password");
    const QString password = RowValue("password");
    if (password == UnchangedPassword || password.size() < ShortestPassword)
        return Tell("Passwords must be 6 characters or more.", "Password");

    BeginWait("Logging you in...");
    FitnessUser::Instance->Login(email, password, {this, &AccountSection::LoginAnswered});
}

void AccountSection::LoginAnswered(bool accepted)
{
    EndWait();
    if (!accepted)
        return Tell("Invalid Username/Password. Passwords are case sensitive.", "Try Again");
    // The records of the account that was signed in are not the new one's, and must not reach it.
    SaveableManagerBase::ClearLocalDataForAllManagers();
    Tell("You are now logged in!", "Logged In", Reboot());
    if (m_texts.reportsSignUps)
        Analytics::Track(SignUpEvent);
}

void AccountSection::UsernameRowChanged()
{
    UpdateButtons();
    const QString value = RowValue("username");
    if (FitnessUser::LoggedIntoAccount() && value != FitnessUser::ActiveUsername())
        ChangeUsername(value);
}

void AccountSection::ChangeUsername(const QString& newEmail)
{
    const QString email = Normalised(newEmail);
    if (!IsEmailValid(email))
        return Tell("Please enter a valid email address.", "Email");

    const auto answered = [this, email](int answer) {
        if (answer != Popup::Yes) {
            if (SettingRow* row = Row("username"))
                row->StringResult(FitnessUser::Instance->Username());
            return;
        }
        BeginWait("Processing Change...");
        FitnessUser::Instance->ChangeUsernamePassword(email, {},
                                                      {this, [this](bool failed, QString error) {
                                                           EndWait();
                                                           if (failed)
                                                               return Tell("Unable to change your email address. "
                                                                           "Error was "
                                                                               + error,
                                                                           "Error");
                                                           Tell("Your username has been changed.", "Username");
                                                           Load();
                                                       }});
    };
    Manager()->ShowYesNoDialog("Change your email address to " + email + u'?', {this, answered}, "Email");
}

void AccountSection::PasswordRowChanged()
{
    UpdateButtons();
    const QString value = RowValue("password");
    if (!FitnessUser::LoggedIntoAccount() || value == UnchangedPassword)
        return;
    if (value.size() >= ShortestPassword)
        ChangePassword(value);
    else
        Tell("Your password must be at least 6 characters", "Password");
}

void AccountSection::ChangePassword(const QString& newPassword)
{
    const auto repeated = [this, newPassword](QString text) {
        if (text != newPassword)
            return Tell("Passwords do not match. Please try again.", "Password");
        BeginWait("Processing Change...");
        FitnessUser* user = FitnessUser::Instance;
        user->ChangeUsernamePassword(user->Username(), newPassword, {this, [this](bool failed, QString error) {
                                                                         EndWait();
                                                                         if (failed)
                                                                             Tell("Unable to change your password. "
                                                                                  "Error was "
                                                                                      + error,
                                                                                  m_texts.passwordChangeFailedTitle);
                                                                         else
                                                                             Tell("Your password has been changed.",
                                                                                  "Password");
                                                                     }});
    };
    Manager()->PushPasswordPopup(m_texts.verifyPasswordChange, m_texts.verifyPasswordChangeTitle, {this, repeated});
}

void AccountSection::ForgotPasswordClicked()
{
    StringPopup* dialog = Manager()->PushStringPopup(
        "Account Email Address", "Reset Password", {this, &AccountSection::ResetAddressEntered}, RowValue("username"));
    if (!dialog)
        return;
    dialog->SetPlaceholder("Email Address");
    dialog->ContentType = StringPopup::InputKind::EmailAddress;
}

void AccountSection::ResetAddressEntered(QString text)
{
    if (text.isEmpty())
        return;
    if (!IsEmailValid(text))
        return Tell("Please enter a valid email address.", "Email");
    BeginWait("Finding Account...");
    if (SettingRow* row = Row("username"))
        row->StringResult(text);
    FitnessUser::Instance->PasswordReset(text, {this, [this](bool sent) {
                                                    EndWait();
                                                    if (sent)
                                                        Tell("Thank you. If an account exists with this email, "
                                                             "password reset instructions will be mailed to that "
                                                             "address. If you don't receive it, please contact "
                                                             "support.",
                                                             "Password");
                                                    else
                                                        Tell("There is no account associated with that email.",
                                                             "No Account");
                                                }});
}

void AccountSection::Logout()
{
    if (IsOffline("logout of"))
        return;
    if (Popup* question = Manager()->ShowYesNoDialog("Are you sure you want to logout?",
                                                     {this, &AccountSection::DoLogout}, "Log Out"))
        question->MarkDestructive();
}

void AccountSection::DoLogout(int answer)
{
    if (answer == Popup::Yes)
        LogoutAndTell();
}

Routine AccountSection::LogoutAndTell()
{
    BeginWait("Logging you out...");
    SaveableManagerBase::ClearLocalDataForAllManagers();
    FitnessUser* user = FitnessUser::Instance;
    user->Logout();
    // A restart would cut off the sign-up of the next anonymous account.
    co_await Until(
        user, &FitnessUser::accountVerified, [] { return FitnessUser::Instance && FitnessUser::Instance->Verified(); },
        SecondsForNewAnonymousAccount);
    EndWait();
    Tell(m_texts.loggedOut, "Logged Out", Reboot());
}

void AccountSection::DeleteAccount()
{
    if (IsOffline("delete"))
        return;
    if (Popup* question =
            Manager()->ShowYesNoDialog("Are you sure you want to permanently delete your account from our servers?",
                                       {this, &AccountSection::ConfirmDelete}, "Delete"))
        question->MarkDestructive();
}

void AccountSection::ConfirmDelete(int answer)
{
    if (answer != Popup::Yes)
        return;
    BeginWait("Deleting Account...");
    FitnessUser::Instance->DeleteAccount({this, &AccountSection::Deleted});
}

void AccountSection::Deleted(bool failed, QString /*error*/)
{
    EndWait();
    Manager()->PopToDefault();
    if (failed)
        Tell("Unable to delete account, please use the Contact Support button in the menu.", m_texts.deleteFailedTitle,
             Reboot());
    else
        Tell("Your information has been removed from our servers. We're sorry to see you go!", m_texts.deletedTitle,
             Reboot());
}

void AccountSection::PrivacyClicked()
{
    const QString address = Deployment::Current().PrivacyPolicyAddress;
    if (address.isEmpty() || !Device::Instance().OpenUrl(QUrl(address)))
        Tell("The privacy policy could not be opened.", "Privacy Policy");
}
