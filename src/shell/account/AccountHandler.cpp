/*
 * Fits the shared account section to the profile screen by supplying its texts and a stricter
 * e-mail check, while the sign-up and reset steps stay in the base classes.
 */
#include "shell/account/AccountHandler.h"

#include "shell/account/AccountCreator.h"
#include "shell/account/DeviceDiary.h"
#include "shell/account/UserProfileWindow.h"

AccountHandler::AccountHandler(UIState* screen)
    : AccountSection(screen, DietTexts())
{
}

const AccountHandler::Texts& AccountHandler::DietTexts()
{
    static const Texts texts = DeviceDiary::Guarded({.isEmailValid = IsEmailValid, .explainsBlanks = true});
    return texts;
}

bool AccountHandler::IsEmailValid(const QString& email)
{
    return AccountCreator::IsEmailValid(email) && !email.contains(u' ');
}

void AccountHandler::CreateAccount(const QString& username, const QString& password, TaskCompleteCallback callback)
{
    SignUp(username, password, callback, {this, [this] {
                                              // On any other kind of screen the cast gives null,
                                              // and nothing follows the closing message.
                                              if (auto* profile = qobject_cast<UserProfileWindow*>(Screen()))
                                                  profile->ReturnToUserProfile();
                                          }});
}

void AccountHandler::ForgotPasswordClicked(QString startingVal)
{
    // Passes itself on as the retry, so a refused text returns to the prompt.
    ForgotPasswordFromForm(startingVal, {this, [this](QString text) { ForgotPasswordClicked(text); }});
}
