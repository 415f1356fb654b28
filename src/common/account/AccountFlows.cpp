/*
 * Carries out the account actions for a screen: signing up, logging in and out, resetting a
 * password, changing credentials and deleting the account. The texts given at construction hold
 * the wording, but also switches and optional hooks that choose between variants of a flow. The
 * flows are built from the same parts: a connection check or a question, BeginWait, a call on
 * FitnessUser, EndWait when its answer comes, and a message through Tell whose closing can start
 * the next step. m_busy marks an open wait, so that OnDestroy can end it.
 */
#include "common/account/AccountFlows.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/records/SaveableManagerBase.h"
#include "backend/records/Server.h"
#include "backend/services/ServiceRecords.h"
#include "base/Deployment.h"
#include "device/Device.h"
#include "engine/FrameLoop.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Popup.h"
#include "ui/layout/DisplayDateTime.h"
#include "ui/stack/UIManager.h"

namespace {

constexpr char NoAnswer[] = "We could not reach our servers. Please check your connection and try again.";
constexpr double SecondsForDeletionRecord = 15;
constexpr double SecondsForNewAnonymousAccount = 5;

// Errors reach the flows as text, so the codes are compared in their ToString form. Unknown and
// OtherCause count as no answer too, beside the server and connection failures.
bool MeansNoAnswer(const QString& error)
{
    using enum ParseErrors::Code;
    const std::array codes{Unknown, OtherCause, InternalServerError, ServiceUnavailable, ConnectionFailed};
    return std::ranges::any_of(codes, [&](ParseErrorCode code) { return error == ToString(code); });
}

bool GotNoAnswer(const ResponseHelper& failure)
{
    return MeansNoAnswer(ToString(failure.ErrorCode()));
}

} // namespace

AccountFlows::AccountFlows(UIState* screen, Texts texts)
    : m_screen(screen)
    , m_texts(std::move(texts))
{
}

QString AccountFlows::Explained(const QString& error)
{
    return MeansNoAnswer(error) ? NoAnswer : error;
}

// An empty result means that a new reset may be asked for. The gap is measured in UTC, and only
// the time shown to the user is converted to local.
QString AccountFlows::PauseUntil(DateTime last)
{
    if ((DateTime::UtcNow() - last).TotalMinutes() >= MinutesBetweenResets)
        return {};
    const DateTime until = last.AddMinutes(MinutesBetweenResets).ToLocalTime();
    return "We have sent a password reset to the email listed, have you checked your spam folder? Please wait until "
           + DisplayDateTime::DateTimeToClockFormat(until, ":", false) + u' ' + DisplayDateTime::CheckAMPM(until.Hour())
           + " for it to arrive. If it has not arrived by that time, please contact tech support.";
}

QString AccountFlows::StatusTitle(const QString& usual) const
{
    return m_texts.statusTitle.isEmpty() ? usual : m_texts.statusTitle;
}

// Gives back the step without running it; the restart comes when the dialog that it is handed to
// has closed.
AccountFlows::Step AccountFlows::Reboot() const
{
    return {Manager(), UIManager::Reboot};
}

// Shows the wait either on the screen now on top or, with the text on m_screen, through the
// manager's own mark. Waits do not nest: one flag and one remembered screen serve them all, so
// each has to end before the next begins.
void AccountFlows::BeginWait(const QString& message)
{
    m_busy = true;
    if (m_texts.waitsOnTopScreen) {
        // Remembered because another screen may be on top by the time EndWait runs. Without a
        // current screen nothing is shown, though m_busy is set all the same.
        m_busyScreen = Manager()->CurrentState();
        if (m_busyScreen) {
            m_busyScreen->LoadingMessage = message;
            m_busyScreen->SetIsLoading(true);
        }
        return;
    }
    m_screen->LoadingMessage = message;
    // Not the screen's own mark, which a data refresh that ends meanwhile would clear.
    Manager()->SetIsLoading(true);
}

void AccountFlows::EndWait()
{
    m_busy = false;
    if (m_texts.waitsOnTopScreen) {
        if (m_busyScreen) {
            m_busyScreen->SetIsLoading(false);
            m_busyScreen->LoadingMessage.clear();
        }
        m_busyScreen.clear();
        return;
    }
    m_screen->LoadingMessage.clear();
    Manager()->SetIsLoading(false);
}

void AccountFlows::OnDestroy()
{
    // The manager's mark does not belong to the screen, so a wait still open here would stay on
    // display after the screen is gone.
    if (m_busy)
        EndWait();
}

// Runs the step once the dialog has left the stack. If there is no dialog, nothing is connected
// and the step does not run at all.
void AccountFlows::WhenClosed(UIState* dialog, Step step)
{
    if (!dialog || !step)
        return;
    connect(dialog, &UIState::supressedChanged, Manager(), [dialog, step] {
        // A change while the dialog is still on the stack does not count as closing. The step is
        // queued in the frame loop instead of being run inside the signal.
        if (!dialog->IsOnStack())
            FrameLoop::Instance().Soon(dialog->Manager(), step);
    });
}

void AccountFlows::Tell(const QString& message, const QString& title, Step onClosed, const QString& okText)
{
    WhenClosed(Manager()->ShowMessage(message, okText.isEmpty() ? m_texts.okText : okText, title), onClosed);
}

// With actsOnAnswer the dialog reports its answer directly. Otherwise the answer is held until the
// dialog has closed, and anything but a confirmation arrives as Popup::No. The result may be null,
// so it is checked before it is marked as destructive.
Popup* AccountFlows::AskFor(const QString& question, const QString& title, Answer onAnswer)
{
    if (m_texts.actsOnAnswer)
        return Manager()->ShowYesNoDialog(question, onAnswer, title);
    // Shared because both lambdas outlive this call: one sets the flag, the other reads it after
    // the closing.
    const auto yes = std::make_shared<bool>(false);
    Popup* dialog = Manager()->Confirm(question, title, {this, [yes] { *yes = true; }});
    const auto answered = [this, yes, onAnswer] {
        // The back key may have taken the screen in the frame since; a flow begun now would be cut off with it.
        if (m_screen->IsOnStack())
            onAnswer(*yes ? Popup::Yes : Popup::No);
    };
    WhenClosed(dialog, {this, answered});
    return dialog;
}

Popup* AccountFlows::Ask(const QString& question, const QString& title, Step onYes, Step onNo)
{
    return AskFor(question, title, {this, [onYes, onNo](int answer) { answer == Popup::Yes ? onYes() : onNo(); }});
}

void AccountFlows::AskBeforeLoss(const QString& question, const QString& title, Step onYes)
{
    if (Popup* dialog = Ask(question, title, onYes))
        dialog->MarkDestructive();
}

// The word in "what" completes the refusal: "delete" gives "We are unable to delete your account
// because you are not online." It is taken by value, since the routine may wait before it is used.
Routine AccountFlows::WhenOnline(QString what, Step next)
{
    // The last check may be long past, and the network back since.
    if (m_texts.rechecksConnection && !ConnectionMonitor::IsOnline()) {
        BeginWait("Testing your internet connection...");
        // A check that is already running is awaited, not started a second time.
        if (!ConnectionMonitor::CheckingStatus())
            ConnectionMonitor::Instance->CheckStatus();
        co_await ConnectionMonitor::UntilChecked();
        EndWait();
    }
    if (ConnectionMonitor::IsOnline())
        next();
    else
        Tell("We are unable to " + what + " your account because you are not online. Please try again later.",
             StatusTitle("Not Online"));
}

void AccountFlows::SignUp(const QString& email, const QString& password, TaskCompleteCallback callback,
                          Step onAnnounced)
{
    // Nothing in the form can help without a network, so that is what is said first.
    WhenOnline("create", {this, [=, this] { SignUpOnline(email, password, callback, onAnnounced); }});
}

// Checks the address, then the password, then has the password repeated, and only then sends
// anything. ChangeUsernamePassword gives the present user a name and a password, which is why the
// records made before belong to the new account.
void AccountFlows::SignUpOnline(const QString& email, const QString& password, TaskCompleteCallback callback,
                                Step onAnnounced)
{
    // Captures by reference because it is used only before this method returns. The lambdas below
    // run later and so copy what they need. In the callback the first argument means that the
    // sign-up failed.
    const auto refuse = [&](const QString& message, const QString& error) {
        Tell(message, "Information", {}, "Okay");
        callback(true, error);
    };
    if (!m_texts.isEmailValid(email)) {
        // With explainsBlanks, a rejected address such as "a b@c" also gets the sentence about
        // spaces.
        const QString hint = m_texts.explainsBlanks && email.contains(u' ') ? " Emails cannot contain any spaces." : "";
        return refuse("Please enter a valid email address as your username." + hint, "Invalid Email Address");
    }
    if (!IsPasswordValid(password))
        return refuse("Please enter a valid password, it needs to be at least 6 characters.", "Invalid Password");

    const TaskCompleteCallback ended{
        this, [=, this](bool failed, QString error) { SignUpEnded(failed, error, callback, onAnnounced); }};
    const auto repeated = [=, this](QString text) {
        if (text != password)
            return Tell("Your passwords do not match, passwords are case sensitive.", "Password");
        // The wait begins only after the passwords match, so a mismatch leaves none to end.
        BeginWait("Creating your account..");
        FitnessUser::Instance->ChangeUsernamePassword(email, password, ended);
    };
    StringPopup* dialog = Manager()->PushPasswordPopup("Please verify your password:", "Password", {this, repeated});
    if (dialog && !m_texts.confirmPlaceholder.isEmpty())
        dialog->SetPlaceholder(m_texts.confirmPlaceholder);
}

void AccountFlows::SignUpEnded(bool failed, const QString& error, TaskCompleteCallback callback, Step onAnnounced)
{
    EndWait();
    if (failed) {
        // A taken username and a taken email get the same message, since the email address serves
        // as the username.
        if (error == ToString(ParseErrorCode::UsernameTaken) || error == ToString(ParseErrorCode::UserEmailTaken))
            Tell("An account already exists with that email. Please try logging in.", "Log In");
        else
            Tell("There was an error creating your account: " + Failure(error), "Error");
        callback(true, "Creation Error");
        return;
    }
    // On success a callback takes over completely, and no message is shown here. Otherwise the
    // news is told. Without staysAfterSignUp the recent creation is noted when that dialog closes;
    // with it, the screen refreshes and the managers reload at once, while the dialog is still
    // open.
    if (callback)
        return callback(false, {});
    if (!m_texts.staysAfterSignUp) {
        Tell(m_texts.created, m_texts.createdTitle, {this, [onAnnounced] {
                                                         LocalUser::Instance->SetRecentAccountCreation(true);
                                                         onAnnounced();
                                                     }});
        return;
    }
    Tell(m_texts.created, m_texts.createdTitle, onAnnounced);
    Refresh();
    // The records made before are the account's now, and the managers take them up again from the server.
    for (SaveableManagerBase* manager : SaveableManagerBase::Managers())
        manager->LoadAllFromServer();
    if (m_texts.reportsSignUps && LocalUser::Instance)
        Analytics::Track(SignUpEvent, "day", LocalUser::Instance->DayCount());
}

void AccountFlows::ConfirmLeavingDiary(Step onYes)
{
    // The hook is optional. If it is unset or answers false, the step runs at once without a
    // question.
    if (!m_texts.diaryAtStake || !m_texts.diaryAtStake())
        return onYes();
    AskBeforeLoss(
        "Logging in replaces the diary on this device with the one in your account. What you have entered here will "
        "not be carried over. Log in anyway?",
        "Log In", onYes);
}

// The result goes to onAnswer, while the message for a failure comes from the Catch. With
// explainsFailures a server that could not be reached is reported as such, so a correct password
// is not called wrong; without it, every failure shows the refusal text.
void AccountFlows::RequestLogin(const QString& email, const QString& password, BoolResultDelegate onAnswer,
                                const QString& refusal, const QString& title)
{
    FitnessUser::Instance->Login(email, password, onAnswer).Catch(this, [=, this](const ResponseHelper& failure) {
        const bool unanswered = m_texts.explainsFailures && GotNoAnswer(failure);
        Tell(unanswered ? NoAnswer : refusal, unanswered ? "Error" : title);
    });
}

void AccountFlows::LogIn(const QString& email, const QString& password, Step onAnnounced)
{
    // A refused login only ends the wait here, because RequestLogin has its own message for a
    // failure. After an accepted one, forgetOtherAccount runs before the news is told.
    const BoolResultDelegate answered{this, [this, onAnnounced](bool accepted) {
                                          EndWait();
                                          if (!accepted)
                                              return;
                                          if (m_texts.forgetOtherAccount)
                                              m_texts.forgetOtherAccount();
                                          Tell("You are now logged in!", "Logged In", onAnnounced);
                                          if (m_texts.reportsSignUps)
                                              Analytics::Track(SignUpEvent);
                                      }};
    ConfirmLeavingDiary({this, [=, this] {
                             // Begun inside the step, so that declining the question about the
                             // diary leaves no wait open.
                             BeginWait("Logging you in...");
                             RequestLogin(email, password, answered,
                                          "Invalid Username/Password. Passwords are case sensitive.",
                                          m_texts.loginRefusedTitle);
                         }});
}

void AccountFlows::ForgotPassword(const QString& startingText, Callback<void(QString)> askAgain)
{
    // Without this hook no reset is held back. With it, an empty text lets the reset go on, and
    // any other text is shown in place of the address dialog.
    if (m_texts.resetPause) {
        const QString pause = m_texts.resetPause(LocalUser::Instance->LastPasswordResetTime());
        if (!pause.isEmpty())
            return Tell(pause, m_texts.resetPauseTitle);
    }
    const Callback<void(QString)> onValid{this, [this](QString email) {
                                              ResetAddressChosen(email);
                                              RequestReset(email);
                                          }};
    StringPopup* dialog = AskForResetAddress(startingText, onValid, askAgain);
    // The input kind for email addresses is set only together with a placeholder.
    if (!dialog || m_texts.resetPlaceholder.isEmpty())
        return;
    dialog->SetPlaceholder(m_texts.resetPlaceholder);
    dialog->ContentType = StringPopup::InputKind::EmailAddress;
}

StringPopup* AccountFlows::AskForResetAddress(const QString& startingText, Callback<void(QString)> onValid,
                                              Callback<void(QString)> askAgain)
{
    // An empty entry ends the flow without a message. A malformed one goes to askAgain once the
    // message is closed, so the question can be put again with the text already typed.
    const auto entered = [=, this](QString text) {
        if (m_texts.isEmailValid(text))
            onValid(text);
        else if (!text.isEmpty())
            Tell("Please enter a valid email address.", "Email", {this, [askAgain, text] { askAgain(text); }});
    };
    return Manager()->PushStringPopup("Account Email Address", "Reset Password", {this, entered}, startingText);
}

void AccountFlows::RequestReset(const QString& email)
{
    BeginWait("Finding Account...");
    // The callback ends the wait whatever the result is; Then and Catch only choose what is told.
    FitnessUser::Instance->PasswordReset(email, {this, [this](bool) { EndWait(); }})
        .Then(this,
              [this](const ResponseHelper&) {
                  // Only a screen that holds back early resets remembers when the last one was sent.
                  if (m_texts.resetPause)
                      LocalUser::Instance->SetLastPasswordResetTime(DateTime::UtcNow());
                  Tell("Thank you. If an account exists with this email, password reset instructions will be mailed to "
                       "that address. If you don't receive it, "
                           + m_texts.resetAdvice,
                       m_texts.resetSentTitle);
              })
        .Catch(this, [this](const ResponseHelper& failure) {
            if (m_texts.explainsFailures && GotNoAnswer(failure))
                Tell(NoAnswer, "Error");
            else
                Tell("There is no account associated with that email.", m_texts.noAccountTitle);
        });
}

// No message is shown here; the outcome goes to report. It is called last, after the wait has
// ended and any return to the default screen, so a dialog that it opens is not popped along with
// the rest.
void AccountFlows::ChangeCredentials(const QString& username, const QString& password, TaskCompleteCallback report)
{
    BeginWait("Processing Change...");
    FitnessUser::Instance->ChangeUsernamePassword(username, password,
                                                  {this, [this, report](bool failed, QString error) {
                                                       EndWait();
                                                       if (m_texts.popsHomeAfterChange)
                                                           Manager()->PopToDefault();
                                                       report(failed, Failure(error));
                                                   }});
}

// The question comes after the connection check, so nobody confirms an action that then cannot
// begin. The lambda copies its arguments because WhenOnline may wait before running it.
void AccountFlows::AskWhenOnline(const QString& what, const QString& question, const QString& title, Answer onAnswer,
                                 bool loss)
{
    WhenOnline(what, {this, [=, this] {
                          Popup* dialog = AskFor(question, StatusTitle(title), onAnswer);
                          if (dialog && loss)
                              dialog->MarkDestructive();
                      }});
}

void AccountFlows::Logout()
{
    AskWhenOnline("logout of", "Are you sure you want to logout?", "Log Out", {this, &AccountFlows::DoLogout},
                  m_texts.logoutIsLoss);
}

void AccountFlows::DoLogout(int answer)
{
    if (answer != Popup::Yes)
        return;
    // With a sendDiary hook the diary is uploaded before the logout; without one the logout
    // follows at once.
    if (m_texts.sendDiary)
        SendDiaryAndLogout();
    else
        LogoutAndTell();
}

// A failed upload does not prevent the logout, but it takes a second yes, since entries not yet
// sent are lost with it. The wait for the upload ends before either path, as LogoutAndTell begins
// its own.
Routine AccountFlows::SendDiaryAndLogout()
{
    BeginWait("Syncing to cloud...");
    const Promise<bool> sending = m_texts.sendDiary(this);
    const bool sent = co_await sending;
    EndWait();
    if (sent) {
        LogoutAndTell();
        co_return;
    }
    AskBeforeLoss(
        "We could not make sure that your latest entries have reached our servers. Any that have not will be lost. Log "
        "out anyway?",
        "Not Synced", {this, [this] { LogoutAndTell(); }});
}

// The hooks frame the logout: beforeLogout runs while the old user is still logged in, afterLogout
// once Logout has been called. The closing message comes whether or not the next account was
// verified within 5 seconds, and the restart follows when that message is closed.
Routine AccountFlows::LogoutAndTell()
{
    BeginWait("Logging you out...");
    if (m_texts.beforeLogout)
        m_texts.beforeLogout();
    FitnessUser* user = FitnessUser::Instance;
    user->Logout();
    if (m_texts.afterLogout)
        m_texts.afterLogout();
    // A restart would cut off the sign-up of the next anonymous account.
    co_await Until(
        user, &FitnessUser::accountVerified, [] { return FitnessUser::Instance && FitnessUser::Instance->Verified(); },
        SecondsForNewAnonymousAccount);
    EndWait();
    Tell(m_texts.loggedOut, StatusTitle("Logged Out"), Reboot());
}

// Marked as a loss in every variant, while for a logout the texts decide.
void AccountFlows::DeleteAccount()
{
    AskWhenOnline("delete", "Are you sure you want to permanently delete your account from our servers?", "Delete",
                  {this, &AccountFlows::ConfirmDelete}, true);
}

void AccountFlows::ConfirmDelete(int answer)
{
    if (answer != Popup::Yes)
        return;
    if (m_texts.recordsDeletion) {
        // Name and id are read before the deletion starts and joined by a bar: the name "abc" with
        // the id "7" is recorded as "abc|7".
        HoldUntilDeletionRecordFinished(FitnessUser::Instance->Username() + u'|' + FitnessUser::ServerID());
        return;
    }
    BeginWait("Deleting Account...");
    FitnessUser::Instance->DeleteAccount({this, &AccountFlows::Deleted});
}

// The result of the wait is not looked at, so after at most 15 seconds the deletion goes ahead
// with or without the record. The text comes by value, so it lasts for the life of the routine.
Routine AccountFlows::HoldUntilDeletionRecordFinished(QString userNameAndID)
{
    BeginWait("Deleting Account...");
    const RecordPtr record = std::make_shared<ActivityLog>("DeleteAccount", userNameAndID);
    record->Register();
    co_await Server::UntilSynced(record, SecondsForDeletionRecord);
    FitnessUser::Instance->DeleteAccount({this, &AccountFlows::Deleted});
}

/// A deleted account has been logged out already, which erased the device.
void AccountFlows::Deleted(bool failed, QString /*error*/)
{
    EndWait();
    // Popped before Tell, so that the message is not closed along with the other screens. Closing
    // it restarts the app after a failure as well as after a success.
    if (m_texts.popsHomeAfterDeletion)
        Manager()->PopToDefault();
    if (failed)
        Tell("Unable to delete account, please use the Contact Support button in the menu.", m_texts.deleteFailedTitle,
             Reboot());
    else
        Tell("Your information has been removed from our servers. We're sorry to see you go!", m_texts.deletedTitle,
             Reboot());
}

bool AccountFlows::HasPrivacyPolicy()
{
    return !Deployment::Current().PrivacyPolicyAddress.isEmpty();
}

void AccountFlows::PrivacyClicked()
{
    const QString address = Deployment::Current().PrivacyPolicyAddress;
    // An empty address is caught before OpenUrl is tried, and it gives the same message as a link
    // that the device could not open.
    if (address.isEmpty() || !Device::Instance().OpenUrl(QUrl(address)))
        Tell(m_texts.privacyFailed, "Privacy Policy");
}
