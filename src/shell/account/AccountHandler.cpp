#include "shell/account/AccountHandler.h"

#include "shell/account/AccountCreator.h"
#include "shell/account/UserProfileWindow.h"
#include "ui/widgets/settings/SettingRow.h"

namespace {

/// What the password row holds until it is changed.
constexpr QStringView UnchangedPassword = u"••••••";

} // namespace

AccountHandler::AccountHandler(UIState* screen)
    : AccountFlows(screen, {.isEmailValid = IsEmailValid, .explainsBlanks = true})
{
}

bool AccountHandler::IsEmailValid(const QString& email)
{
    return AccountCreator::IsEmailValid(email) && !email.contains(u' ');
}

void AccountHandler::Load()
{
    const bool signedIn = FitnessUser::LoggedIntoAccount();
    if (SettingRow* row = SettingRow::FindVariable("username")) {
        row->StringResult(signedIn ? FitnessUser::ActiveUsername() : "No Account");
        connect(row, &SettingRow::valueChanged, this, [this, row] { UsernameRowChanged(row->GetValue()); });
    }
    if (SettingRow* row = SettingRow::FindVariable("password")) {
        row->StringResult(signedIn ? UnchangedPassword.toString() : QString());
        connect(row, &SettingRow::valueChanged, this, [this, row] { PasswordRowChanged(row->GetValue()); });
    }
    UpdateButtons();
}

void AccountHandler::UpdateButtons()
{
    m_hasAccount = FitnessUser::LoggedIntoAccount();
    emit changed();
}

void AccountHandler::UsernameRowChanged(const QString& value)
{
    UpdateButtons();
    if (m_hasAccount && value != FitnessUser::ActiveUsername())
        ChangeUsername(value);
}

void AccountHandler::PasswordRowChanged(const QString& value)
{
    UpdateButtons();
    if (m_hasAccount && value != UnchangedPassword)
        ChangePassword(value);
}

std::optional<AccountHandler::Credentials> AccountHandler::ReadRows(const QString& badEmailMessage,
                                                                    const QString& badEmailTitle)
{
    const SettingRow* nameRow = SettingRow::FindVariable("username");
    const SettingRow* passwordRow = SettingRow::FindVariable("password");
    const Credentials entered{nameRow ? Tidied(nameRow->GetValue()) : QString(),
                              passwordRow ? passwordRow->GetValue() : QString()};
    if (nameRow && !IsEmailValid(entered.username))
        Tell(badEmailMessage, badEmailTitle);
    else if (passwordRow && (entered.password == UnchangedPassword || !IsPasswordValid(entered.password)))
        Tell("Passwords must be 6 characters or more.", "Password");
    else
        return entered;
    return std::nullopt;
}

void AccountHandler::CreateAccount()
{
    WhenOnline("create", {this, [this] {
                              if (const auto rows = ReadRows("Please enter a valid email address first.", "Email"))
                                  CreateAccount(rows->username, rows->password, {});
                          }});
}

void AccountHandler::LoginToAccount()
{
    const auto logIn = [this] {
        if (const auto rows = ReadRows("Please enter your email address and a password first.", "Email & Password"))
            LoginToAccount(rows->username, rows->password);
    };
    WhenOnline("login to", {this, logIn});
}

void AccountHandler::CreateAccount(const QString& username, const QString& password, TaskCompleteCallback callback)
{
    SignUp(username, password, callback, {this, [this] {
                                              if (auto* profile = qobject_cast<UserProfileWindow*>(Screen()))
                                                  profile->ReturnToUserProfile();
                                          }});
}

void AccountHandler::LoginToAccount(const QString& username, const QString& password)
{
    LogIn(username, password, {Manager(), UIManager::Reboot});
}

void AccountHandler::ChangeCredentials(const QString& username, const QString& password, TaskCompleteCallback report)
{
    BeginWait("Processing Change...");
    FitnessUser::Instance->ChangeUsernamePassword(username, password,
                                                  {this, [this, report](bool failed, QString error) {
                                                       EndWait();
                                                       Manager()->PopToDefault();
                                                       report(failed, Explained(error));
                                                   }});
}

void AccountHandler::ChangeUsername(const QString& newEmail)
{
    const QString email = Tidied(newEmail);
    if (!IsEmailValid(email))
        return Tell("Please enter a valid email address.", "Email");

    const TaskCompleteCallback report{this, [this](bool failed, QString error) {
                                          if (failed)
                                              Tell("Unable to change your email address. Error was " + error, "Email");
                                          else
                                              Tell("Your username has been changed.", "Username");
                                      }};
    const auto restoreRow = [] {
        if (SettingRow* row = SettingRow::FindVariable("username"))
            row->StringResult(FitnessUser::Instance->Username());
    };
    Ask("Change your email address to " + email + u'?', "Change Email",
        {this, [=, this] { ChangeCredentials(email, {}, report); }}, {this, restoreRow});
}

void AccountHandler::ChangePassword(const QString& newPassword)
{
    if (!IsPasswordValid(newPassword))
        return Tell("Your password must be at least 6 characters", "Password");

    FitnessUser* user = FitnessUser::Instance;
    const Step renewSession{user, [user, newPassword] { user->Login(user->Username(), newPassword); }};
    const TaskCompleteCallback report{this, [this, renewSession](bool failed, QString error) {
                                          if (failed)
                                              Tell("Unable to change your password. Error was " + error, "Error");
                                          else
                                              Tell("Your password has been changed.", "Password", renewSession);
                                      }};
    const auto repeated = [=, this](QString text) {
        if (text == newPassword)
            ChangeCredentials(user->Username(), newPassword, report);
        else
            Tell("Passwords do not match. Please try again.", "Password");
    };
    Manager()->PushPasswordPopup("Please verify your password change.", "Password", {this, repeated});
}

void AccountHandler::ForgotPasswordClicked(QString startingVal)
{
    ForgotPassword(startingVal, {this, &AccountHandler::ForgotPasswordClicked});
}
