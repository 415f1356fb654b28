/*
 * Checks the account form and runs sign-up, login and password reset on top of AccountFlows.
 * CanBegin guards both sign-up and login, and a failed check goes through Fail, which answers the
 * callback and tells the user. The window's methods start these flows and supply the callbacks.
 * Login first has the user confirm leaving the diary, and success ends in a reboot of the UI.
 */
#include "shell/account/AccountCreator.h"

#include "base/Log.h"
#include "shell/account/DeviceDiary.h"
#include "shell/startup/OfflineDiary.h"
#include "support/SupportMessage.h"
#include "ui/stack/UIManager.h"

#include <cmath>

AccountCreator::AccountCreator(UIState* screen)
    : AccountFlows(screen, CreatorTexts())
{
}

const AccountCreator::Texts& AccountCreator::CreatorTexts()
{
    // Built on the first call and shared by all creators. The function is static because the base
    // constructor needs the texts before this object is complete.
    static const Texts texts = DeviceDiary::Guarded({
        .isEmailValid = IsEmailValid,
        .okText = "Okay",
        .statusTitle = "Account Status",
        .resetPause = PauseInMinutes,
        .resetPauseTitle = "Forgot Password",
        .resetPlaceholder = {},
        .resetAdvice = "please check your spam folder or contact us.",
    });
    return texts;
}

QString AccountCreator::PauseInMinutes(DateTime last)
{
    const TimeSpan passed = DateTime::UtcNow() - last;
    // Rounded to whole minutes: 2.6 left reads as 3, while 0.4 becomes 0 and gives the empty text,
    // as does a reset long past.
    const double left = std::nearbyint(MinutesBetweenResets - passed.TotalMinutes());
    if (left < 1)
        return {};
    return "We have sent a password reset to the email listed. If you haven't recieved it please check your spam "
           "folder. You may try again in "
           + QString::number(qint64(left)) + " minutes.";
}

bool AccountCreator::IsEmailValid(const QString& email)
{
    return SupportMessage::IsEmailValid(email);
}

// The callback runs before the message, so a waiting state that it ends, as the login's does, is
// over when the message opens. It must not be null.
void AccountCreator::Fail(const ProcessCompleteDelegate& callback, const QString& message, const QString& title)
{
    callback(false);
    Tell(message, title);
}

bool AccountCreator::CanBegin(const ProcessCompleteDelegate& callback, const QString& shortPassword,
                              const QString& title)
{
    // Tested first because Fail calls the callback; a null one can only be logged. After that,
    // only the first failing check is reported. The email is tidied before its check, the password
    // is taken as typed.
    if (!callback)
        Log::Error(Log::Account, "PROGRAMMING ERROR: Callback was null!");
    else if (!IsEmailValid(Tidied(EmailField)))
        Fail(callback, "Please enter a valid email address first.", "Email");
    else if (!IsPasswordValid(PasswordField))
        Fail(callback, shortPassword, title);
    else
        return true;
    return false;
}

void AccountCreator::CreateAccount(ProcessCompleteDelegate callback)
{
    if (!CanBegin(callback, "Passwords must be 6 characters or more.", "Password"))
        return;
    // Comes after CanBegin, which has made sure that there is a callback to answer.
    if (ConfirmPasswordField != PasswordField)
        return Fail(callback, "Your passwords, don't match. Please fix them and try again.", "Password Mismatch");

    BeginWait("Creating your account..");
    // The first argument means failure, the reverse of the callback's success flag. The wait ends
    // on both paths before anyone is told.
    const auto ended = [this, callback](bool failed, QString error) {
        EndWait();
        if (failed)
            Fail(callback, Explained(error), "Account Creation");
        else
            callback(true);
    };
    FitnessUser::Instance->ChangeUsernamePassword(Tidied(EmailField), PasswordField, {this, ended});
}

void AccountCreator::LoginToAccount(ProcessCompleteDelegate callback)
{
    if (CanBegin(callback, "Please enter your password.", "Account Login"))
        RequestLogin(Tidied(EmailField), PasswordField, callback,
                     "Login Failed, please check your email/password and try again.", "Account Login");
}

void AccountCreator::ForgotPasswordClicked()
{
    ForgotPassword(EmailField, {});
}

void AccountCreator::ResetAddressChosen(const QString& email)
{
    EmailField = email;
    emit changed();
}

void AccountCreatorWindow::CreateAccount()
{
    // The result is ignored, since the creator reports errors itself; the window only refreshes
    // its bindings.
    Creator->CreateAccount({this, [this](bool) { emit changed(); }});
}

void AccountCreatorWindow::Login()
{
    const AccountCreator::ProcessCompleteDelegate answered{this, [this](bool success) {
                                                               // Ends the wait begun below, also when CanBegin
                                                               // refuses the input and no login is requested.
                                                               Creator->EndWait();
                                                               if (!success)
                                                                   return;
                                                               // The previous account's data goes before the
                                                               // reboot, so the restarted UI does not come up with
                                                               // it.
                                                               OfflineDiary::ClearPreviousAccountsData();
                                                               UIManager::Reboot();
                                                           }};
    // Nothing is sent and no wait begins until leaving the diary is confirmed.
    Creator->ConfirmLeavingDiary({this, [this, answered] {
                                      Creator->BeginWait("Logging you in...");
                                      Creator->LoginToAccount(answered);
                                  }});
}
