#pragma once

#include "common/account/AccountFlows.h"

/// Account operations around three text fields; what follows a creation or a login is left to the caller.
class AccountCreator : public AccountFlows {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString email MEMBER EmailField NOTIFY changed)
    Q_PROPERTY(QString password MEMBER PasswordField NOTIFY changed)
    Q_PROPERTY(QString confirmPassword MEMBER ConfirmPasswordField NOTIFY changed)
public:
    using ProcessCompleteDelegate = Callback<void(bool success)>;

    explicit AccountCreator(UIState* screen);

    QString EmailField;
    QString PasswordField;
    QString ConfirmPasswordField;

    static bool IsEmailValid(const QString& email);
    /// The plain form's texts: every message reads "Okay", and a reset that comes too soon says how many minutes are
    /// left.
    static const Texts& CreatorTexts();

    void CreateAccount(ProcessCompleteDelegate callback);
    /// The device still holds the earlier account's records when the callback runs: it has to see to them at once.
    void LoginToAccount(ProcessCompleteDelegate callback);
    Q_INVOKABLE void ForgotPasswordClicked();

protected:
    void ResetAddressChosen(const QString& email) override;

signals:
    void changed();

private:
    /// The checks that a creation and a login share.
    static QString PauseInMinutes(DateTime last);
    bool CanBegin(const ProcessCompleteDelegate& callback, const QString& shortPassword, const QString& title);
    void Fail(const ProcessCompleteDelegate& callback, const QString& message, const QString& title);
};

/// A plain form around an `AccountCreator`.
class AccountCreatorWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(AccountCreator* creator MEMBER Creator CONSTANT)
    Q_PROPERTY(bool signedIn READ IsSignedIn NOTIFY changed)
public:
    AccountCreator* Creator = nullptr;

    bool IsSignedIn() const { return FitnessUser::LoggedIntoAccount(); }
    Q_INVOKABLE void CreateAccount();
    Q_INVOKABLE void Login();
    bool HandleBackKey() override { return Creator->IsBusy(); }

protected:
    void Awake() override { Creator = Create<AccountCreator>(this, this); }
};
