#pragma once

#include "common/account/AccountSection.h"

/// The account section of the diet editions' profile screen, for its form and for setting rows "username" and
/// "password", with those editions' texts and the device's diary guarded.
class AccountHandler : public AccountSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    explicit AccountHandler(UIState* screen);

    static const Texts& DietTexts();
    static bool IsEmailValid(const QString& email);

    using AccountSection::CreateAccount;
    /// The profile screen's form; a creation without `callback` ends on a fresh profile screen.
    void CreateAccount(const QString& username, const QString& password, TaskCompleteCallback callback) override;
    void ForgotPasswordClicked(QString startingVal);
    using AccountSection::ForgotPasswordClicked;
};
