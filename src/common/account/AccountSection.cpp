#include "common/account/AccountSection.h"

#include "backend/records/SaveableManagerBase.h"
#include "base/AppInfo.h"
#include "ui/dialogs/Popup.h"
#include "ui/stack/UIManager.h"
#include "ui/widgets/settings/SettingRow.h"

namespace {

void ForgetAllRecords()
{
    SaveableManagerBase::ClearLocalDataForAllManagers();
}

/// The words in which the fasting and the exercise editions' sections differ.
struct SettingsSectionWords {
    const char* edition;
    const char* verifyPasswordChange;
    const char* verifyPasswordChangeTitle;
    const char* passwordChangeFailedTitle;
    const char* loggedOut;
    const char* deleteFailedTitle;
    const char* deletedTitle;
    bool reportsSignUps;
};

/// The fasting edition's, then the exercise edition's.
constexpr SettingsSectionWords EditionWords[] = {
    {AppInfo::Fasting, "Please verify your password change.", "Password", "Error",
     "Logged out. We will now reboot the app.", "Unable to Delete", "Deleted", false},
    {AppInfo::Exercise, "Please verify your password change", "", "Password", "You have been logged out.", "Error",
     "Account Deleted", true},
};

/// The section of a fasting or exercise edition's settings, which stands there in the edition's own app only.
AccountSection::Texts SettingsSectionTexts(const SettingsSectionWords& words)
{
    return {
        .edition = words.edition,
        .isEmailValid = AccountSection::IsEmailValid,
        .tidied = AccountSection::Normalised,
        .rechecksConnection = false,
        .waitsOnTopScreen = true,
        .actsOnAnswer = true,
        .confirmPlaceholder = {},
        .created = "Your account was created successfully!",
        .createdTitle = "Account Created",
        .staysAfterSignUp = true,
        .reportsSignUps = words.reportsSignUps,
        .loginRefusedTitle = "Try Again",
        .explainsFailures = false,
        .loggedOut = words.loggedOut,
        .logoutIsLoss = true,
        .recordsDeletion = false,
        .popsHomeAfterDeletion = true,
        .deleteFailedTitle = words.deleteFailedTitle,
        .deletedTitle = words.deletedTitle,
        .changeEmailTitle = "Email",
        .changeEmailFailedTitle = "Error",
        .verifyPasswordChange = words.verifyPasswordChange,
        .verifyPasswordChangeTitle = words.verifyPasswordChangeTitle,
        .passwordChangeFailedTitle = words.passwordChangeFailedTitle,
        .popsHomeAfterChange = false,
        .renewsSession = false,
        .resetPause = nullptr,
        .resetSentTitle = "Password",
        .noAccountTitle = "No Account",
        .privacyFailed = "The privacy policy could not be opened.",
        .forgetOtherAccount = ForgetAllRecords,
        .beforeLogout = ForgetAllRecords,
    };
}

} // namespace

const AccountSection::Texts& AccountSection::IldrunTexts()
{
    static const Texts texts = SettingsSectionTexts(EditionWords[0]);
    return texts;
}

const AccountSection::Texts& AccountSection::VormackTexts()
{
    static const Texts texts = SettingsSectionTexts(EditionWords[1]);
    return texts;
}

AccountSection::AccountSection(UIState* screen, Texts texts)
    : AccountFlows(screen, std::move(texts))
{
}

bool AccountSection::IsEmailValid(const QString& email)
{
    const qsizetype dot = email.indexOf(u'.');
    return !email.isEmpty() && email.contains(u'@') && dot >= 0 && !email.startsWith(u'@') && dot != email.size() - 1;
}

QString AccountSection::Normalised(const QString& email)
{
    QString tidied = email;
    tidied.removeIf([](QChar character) { return character.isSpace(); });
    return tidied.toLower();
}

void AccountSection::Start()
{
    const QString& edition = GetTexts().edition;
    if (edition.isEmpty() || AppInfo::Current().ProductName == edition)
        Load();
}

SettingRow* AccountSection::Row(const QString& name) const
{
    for (SettingRow* row : Screen()->findChildren<SettingRow*>()) {
        if (row->VariableName == name)
            return row;
    }
    return SettingRow::FindVariable(name);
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

std::optional<AccountSection::Credentials> AccountSection::ReadRows(const QString& badEmailMessage,
                                                                    const QString& badEmailTitle)
{
    const SettingRow* nameRow = Row("username");
    const SettingRow* passwordRow = Row("password");
    const Credentials entered{nameRow ? GetTexts().tidied(nameRow->GetValue()) : QString(),
                              passwordRow ? passwordRow->GetValue() : QString()};
    if (nameRow && !GetTexts().isEmailValid(entered.username))
        Tell(badEmailMessage, badEmailTitle);
    else if (passwordRow && (entered.password == UnchangedPassword || !IsPasswordValid(entered.password)))
        Tell("Passwords must be 6 characters or more.", "Password");
    else
        return entered;
    return std::nullopt;
}

void AccountSection::CreateAccount()
{
    WhenOnline("create", {this, [this] {
                              if (const auto rows = ReadRows("Please enter a valid email address first.", "Email"))
                                  CreateAccount(rows->username, rows->password, {});
                          }});
}

void AccountSection::LoginToAccount()
{
    const auto logIn = [this] {
        if (const auto rows = ReadRows("Please enter your email address and a password first.", "Email & Password"))
            LoginToAccount(rows->username, rows->password);
    };
    WhenOnline("login to", {this, logIn});
}

void AccountSection::CreateAccount(const QString& username, const QString& password, TaskCompleteCallback callback)
{
    SignUp(username, password, callback, {});
}

void AccountSection::LoginToAccount(const QString& username, const QString& password)
{
    LogIn(username, password, Reboot());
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
    const QString email = GetTexts().tidied(newEmail);
    if (!GetTexts().isEmailValid(email))
        return Tell("Please enter a valid email address.", "Email");

    const TaskCompleteCallback report{this, [this](bool failed, QString error) {
                                          if (failed)
                                              return Tell("Unable to change your email address. Error was " + error,
                                                          GetTexts().changeEmailFailedTitle);
                                          Tell("Your username has been changed.", "Username");
                                          if (!GetTexts().popsHomeAfterChange)
                                              Load();
                                      }};
    const auto restoreRow = [this] {
        if (SettingRow* row = Row("username"))
            row->StringResult(FitnessUser::Instance->Username());
    };
    Ask("Change your email address to " + email + u'?', GetTexts().changeEmailTitle,
        {this, [=, this] { ChangeCredentials(email, {}, report); }}, {this, restoreRow});
}

void AccountSection::PasswordRowChanged()
{
    UpdateButtons();
    const QString value = RowValue("password");
    if (FitnessUser::LoggedIntoAccount() && value != UnchangedPassword)
        ChangePassword(value);
}

void AccountSection::ChangePassword(const QString& newPassword)
{
    if (!IsPasswordValid(newPassword))
        return Tell("Your password must be at least 6 characters", "Password");

    FitnessUser* user = FitnessUser::Instance;
    const Step renewSession{user, [user, newPassword] { user->Login(user->Username(), newPassword); }};
    const TaskCompleteCallback report{
        this, [this, renewSession](bool failed, QString error) {
            if (failed)
                Tell("Unable to change your password. Error was " + error, GetTexts().passwordChangeFailedTitle);
            else
                Tell("Your password has been changed.", "Password", GetTexts().renewsSession ? renewSession : Step());
        }};
    const auto repeated = [=, this](QString text) {
        if (text == newPassword)
            ChangeCredentials(user->Username(), newPassword, report);
        else
            Tell("Passwords do not match. Please try again.", "Password");
    };
    Manager()->PushPasswordPopup(GetTexts().verifyPasswordChange, GetTexts().verifyPasswordChangeTitle,
                                 {this, repeated});
}

void AccountSection::ForgotPasswordClicked()
{
    m_resetFillsRow = true;
    ForgotPassword(RowValue("username"), {});
}

void AccountSection::ForgotPasswordFromForm(const QString& startingText, Callback<void(QString)> askAgain)
{
    m_resetFillsRow = false;
    ForgotPassword(startingText, askAgain);
}

void AccountSection::ResetAddressChosen(const QString& email)
{
    if (!m_resetFillsRow)
        return;
    if (SettingRow* row = Row("username"))
        row->StringResult(email);
}
