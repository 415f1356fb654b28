#pragma once

#include "backend/account/FitnessUser.h"
#include "ui/dialogs/StringPopup.h"

/// The steps that every edition's account screens share: the wait for the backend, the messages and questions, and the
/// flows that make, enter, leave and delete an account and reset its password. What one screen says and does apart
/// from another is its `Texts`.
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
    /// The answer to a question: `Popup::Yes` or `Popup::No`.
    using Answer = Callback<void(int)>;

    /// What one edition's screen says and does apart from the others. The defaults are the start window's.
    struct Texts {
        /// The product name of the build whose settings show the section; empty for every build.
        QString edition = {};
        bool (*isEmailValid)(const QString& email) = nullptr;
        /// What an address typed into a row or form becomes before it is checked and sent.
        QString (*tidied)(const QString& email) = Tidied;
        QString okText = "OK";
        /// Replaces the titles of the offline messages and of the log-out and deletion questions.
        QString statusTitle = {};
        /// An offline app checks its connection again before it says so.
        bool rechecksConnection = true;
        /// The wait covers whatever screen is on top when it begins; otherwise it covers this screen, through its
        /// manager's overlay.
        bool waitsOnTopScreen = false;
        /// A question's answer is acted on as it is given; otherwise once the question has closed, while the screen is
        /// still there.
        bool actsOnAnswer = false;

        // Creating an account.
        /// Refuses an address with a blank in words of its own.
        bool explainsBlanks = false;
        QString confirmPlaceholder = "Confirm Password";
        QString created = "Your account was created successfully! You can now share your recipes and progress with "
                          "friends! Just add friends to your profile!";
        QString createdTitle = "You're Signed In!";
        /// The section stays on screen after a creation: it shows the account, whose records the managers take up
        /// again from the server. Otherwise the account is marked as new when its message closes.
        bool staysAfterSignUp = false;
        /// Sign-ups and logins are counted.
        bool reportsSignUps = false;

        // Logging in, out and deleting.
        QString loginRefusedTitle = "Password";
        /// A failure that only means that the backend gave no answer is put in those words.
        bool explainsFailures = true;
        QString loggedOut = "You have been logged out.";
        /// The log-out question is marked as losing something.
        bool logoutIsLoss = false;
        /// The deletion is announced in a record that reaches the server first.
        bool recordsDeletion = true;
        /// The stack goes home before the deletion's message.
        bool popsHomeAfterDeletion = false;
        QString deleteFailedTitle = "Error";
        QString deletedTitle = "Deleted";

        // Changing the address and the password.
        QString changeEmailTitle = "Change Email";
        QString changeEmailFailedTitle = "Email";
        QString verifyPasswordChange = "Please verify your password change.";
        QString verifyPasswordChangeTitle = "Password";
        QString passwordChangeFailedTitle = "Error";
        /// The stack goes home when a change has been answered; otherwise the section shows the new values.
        bool popsHomeAfterChange = true;
        /// The session is renewed with a new password once its message closes.
        bool renewsSession = true;

        // Resetting the password.
        /// The message that stands in for a reset that came too soon after `last`, or empty; no pause without it.
        QString (*resetPause)(DateTime last) = PauseUntil;
        QString resetPauseTitle = "Reset";
        /// Empty for a dialog without a placeholder and the e-mail keyboard.
        QString resetPlaceholder = "Email Address";
        QString resetAdvice = "please contact support.";
        QString resetSentTitle = "Reset";
        QString noAccountTitle = "Email";
        QString privacyFailed = "The link could not be opened.";

        // What becomes of the device's records around a login and a log-out; each step may be missing.
        /// The device holds entries of its own that a login would take away, so the login asks first.
        bool (*diaryAtStake)() = nullptr;
        /// After a login: the device lets go of the records of the account that was signed in.
        void (*forgetOtherAccount)() = nullptr;
        /// Before a log-out: uploads what the backend lacks, true when it is known to hold everything; otherwise the
        /// log-out asks first.
        Promise<bool> (*sendDiary)(QObject* owner) = nullptr;
        /// As the log-out begins, before the session ends.
        void (*beforeLogout)() = nullptr;
        /// Once the session has ended, while the next anonymous account is made.
        void (*afterLogout)() = nullptr;
    };

    /// The name of the counted event.
    static constexpr char SignUpEvent[] = "sign_up";

    AccountFlows(UIState* screen, Texts texts);

    static bool IsPasswordValid(const QString& password) { return password.size() > 5; }
    /// Lower-cased and without blanks.
    static QString Tidied(const QString& email) { return email.toLower().remove(u' '); }
    /// An error text of `FitnessUser`, put in words when it only means that the backend gave no answer.
    static QString Explained(const QString& error);
    static bool HasPrivacyPolicy();
    /// A reset within `MinutesBetweenResets` of the last asks to wait until its time is up.
    static QString PauseUntil(DateTime last);

    const Texts& GetTexts() const { return m_texts; }
    bool IsBusy() const { return m_busy; }
    /// Covers the screen, or the one on top as the texts say, with the loading overlay until `EndWait`.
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
    /// The answer to the log-out question.
    void DoLogout(int answer);
    Q_INVOKABLE void DeleteAccount();
    /// The answer to the deletion question.
    void ConfirmDelete(int answer);
    void Deleted(bool failed, QString error);
    Q_INVOKABLE void PrivacyClicked();

protected:
    /// The overlay must not outlive the flow that put it up.
    void OnDestroy() override;

    static constexpr int MinutesBetweenResets = 10;

    UIManager* Manager() const { return m_screen->Manager(); }
    UIState* Screen() const { return m_screen; }
    Step Reboot() const;
    /// Closing the question in any other way than by "Yes" is a no.
    Popup* AskFor(const QString& question, const QString& title, Answer onAnswer);
    Popup* Ask(const QString& question, const QString& title, Step onYes, Step onNo = {});
    void AskBeforeLoss(const QString& question, const QString& title, Step onYes);
    /// Once `WhenOnline` has gone on: a question whose title the texts' status title may replace.
    void AskWhenOnline(const QString& what, const QString& question, const QString& title, Answer onAnswer, bool loss);
    /// `onAnswer` runs inside the login's own callback, before anything is sent to the new account.
    void RequestLogin(const QString& email, const QString& password, BoolResultDelegate onAnswer,
                      const QString& refusal, const QString& title);
    /// Sends a new address or password, and reports how it went once the wait has ended.
    void ChangeCredentials(const QString& username, const QString& password, TaskCompleteCallback report);
    /// A failure of the backend's in the words that the texts ask for.
    QString Failure(const QString& error) const { return m_texts.explainsFailures ? Explained(error) : error; }
    /// Shows the account as it now is; a section does, a plain screen does not.
    virtual void Refresh() {}
    /// A valid address for a reset has been entered, and the reset is about to be asked for.
    virtual void ResetAddressChosen(const QString& /*email*/) {}

private:
    QString StatusTitle(const QString& usual) const;
    void WhenClosed(UIState* dialog, Step step);
    void SignUpOnline(const QString& email, const QString& password, TaskCompleteCallback callback, Step onAnnounced);
    void SignUpEnded(bool failed, const QString& error, TaskCompleteCallback callback, Step onAnnounced);
    StringPopup* AskForResetAddress(const QString& startingText, Callback<void(QString)> onValid,
                                    Callback<void(QString)> askAgain);
    void RequestReset(const QString& email);
    Routine SendDiaryAndLogout();
    Routine LogoutAndTell();
    Routine HoldUntilDeletionRecordFinished(QString userNameAndID);

    UIState* const m_screen;
    const Texts m_texts;
    bool m_busy = false;
    QPointer<UIState> m_busyScreen;
};
