#pragma once

#include "backend/account/FitnessUser.h"
#include "ui/dialogs/StringPopup.h"

/// The steps that every account screen shares: its questions, the wait for the backend, and the closing message.
///
/// It is a child of its screen, which must not be closed while `IsBusy`.
class AccountFlows : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasPrivacyPolicy READ HasPrivacyPolicy CONSTANT)
public:
    using Step = Callback<void()>;
    using TaskCompleteCallback = FitnessUser::TaskCompleteCallback;

    /// What sets one screen's flows apart from another's.
    struct Style {
        bool (*isEmailValid)(const QString& email) = nullptr;
        QString okText = "OK";
        /// Replaces the titles of the offline messages and of the log-out and deletion questions.
        QString statusTitle = {};
        /// Refuses an address with a blank in words of its own.
        bool explainsBlanks = false;
    };

    AccountFlows(UIState* screen, Style style);

    static bool IsPasswordValid(const QString& password) { return password.size() > 5; }
    /// Lower-cased and without blanks.
    static QString Tidied(const QString& email) { return email.toLower().remove(u' '); }
    /// An error text of `FitnessUser`, put in words when it only means that the backend gave no answer.
    static QString Explained(const QString& error);
    static bool HasPrivacyPolicy();

    bool IsBusy() const { return m_busy; }
    /// Covers the screen with the loading overlay until `EndWait`.
    void BeginWait(const QString& message);
    void EndWait();
    /// `onClosed` follows however the message is closed, the back key included.
    void Tell(const QString& message, const QString& title, Step onClosed = {}, const QString& okText = {});
    /// Goes on when the app is online, which may take a new check; otherwise says that it is unable to do `what`.
    Routine WhenOnline(QString what, Step next);

    /// Says at once when the app is offline. Otherwise checks, has the password repeated, and makes the e-mail account.
    /// Success goes to `callback` when there is one, and is otherwise announced in a message that `onAnnounced`
    /// follows.
    void SignUp(const QString& email, const QString& password, TaskCompleteCallback callback, Step onAnnounced);
    /// Asks first when a login would take entries off the device.
    void ConfirmLeavingDiary(Step onYes);
    /// The account's diary takes the place of the device's; `onAnnounced` follows the closing message.
    void LogIn(const QString& email, const QString& password, Step onAnnounced);
    /// `askAgain` gets a text that was no address, once the user has been told so.
    void ForgotPassword(const QString& startingText, Callback<void(QString)> askAgain);

    Q_INVOKABLE void Logout();
    Q_INVOKABLE void DeleteAccount();
    Q_INVOKABLE void PrivacyClicked();

protected:
    /// The overlay must not outlive the flow that put it up.
    void OnDestroy() override;

    static constexpr int MinutesBetweenResets = 10;

    UIManager* Manager() const { return m_screen->Manager(); }
    UIState* Screen() const { return m_screen; }
    /// Closing the question in any other way than by "Yes" is a no.
    Popup* Ask(const QString& question, const QString& title, Step onYes, Step onNo = {});
    void AskBeforeLoss(const QString& question, const QString& title, Step onYes);
    /// `onAnswer` runs inside the login's own callback, before anything is sent to the new account.
    void RequestLogin(const QString& email, const QString& password, BoolResultDelegate onAnswer,
                      const QString& refusal, const QString& title);
    StringPopup* AskForResetAddress(const QString& startingText, Callback<void(QString)> onValid,
                                    Callback<void(QString)> askAgain);
    void RequestReset(const QString& email, const QString& advice);

private:
    QString StatusTitle(const QString& usual) const;
    void WhenClosed(UIState* dialog, Step step);
    Step Reboot() const;
    void SignUpOnline(const QString& email, const QString& password, TaskCompleteCallback callback, Step onAnnounced);
    void SignUpEnded(bool failed, const QString& error, TaskCompleteCallback callback, Step onAnnounced);
    Routine SendDiaryAndLogout();
    Routine DoLogout();
    Routine HoldUntilDeletionRecordFinished(QString userNameAndID);
    void Deleted(bool failed, QString error);

    UIState* const m_screen;
    const Style m_style;
    bool m_busy = false;
};
