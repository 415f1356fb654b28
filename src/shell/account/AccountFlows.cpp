/*
 * Runs the conversations behind an account screen: sign-up, login, password reset, log-out and
 * deletion. A flow is a chain of dialogs and backend requests whose later steps are handed on as
 * callbacks, and a step that follows a dialog starts once that dialog has left the stack. Sign-up,
 * log-out and deletion pass the online check first, while login and reset go straight to their
 * questions. BeginWait and EndWait share one busy flag and the manager's overlay, so a wait has to
 * end before the next begins. Log-out and deletion end in a restart of the app.
 */
#include "shell/account/AccountFlows.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/records/Server.h"
#include "backend/services/ServiceRecords.h"
#include "base/Deployment.h"
#include "device/Device.h"
#include "model/user/LocalUser.h"
#include "shell/account/DeviceDiary.h"
#include "shell/startup/OfflineDiary.h"
#include "shell/startup/QuickStart.h"
#include "ui/layout/DisplayDateTime.h"
#include "ui/stack/UIManager.h"

namespace {

constexpr char NoAnswer[] = "We could not reach our servers. Please check your connection and try again.";
// Upper limit for the upload of the deletion's log record; the deletion goes ahead after it either
// way.
constexpr double SecondsForDeletionRecord = 15;
constexpr double SecondsForNewAnonymousAccount = 5;

// Works on texts because the callbacks of FitnessUser deliver errors as strings. Unknown and
// OtherCause count as no answer too, so an unexplained failure is put down to the connection and
// not to what the user typed.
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

AccountFlows::AccountFlows(UIState* screen, Style style)
    : m_screen(screen)
    , m_style(std::move(style))
{
}

QString AccountFlows::Explained(const QString& error)
{
    return MeansNoAnswer(error) ? NoAnswer : error;
}

QString AccountFlows::StatusTitle(const QString& usual) const
{
    return m_style.statusTitle.isEmpty() ? usual : m_style.statusTitle;
}

// Bound to the manager and not to this component, so the restart does not depend on the screen
// that asked for it.
AccountFlows::Step AccountFlows::Reboot() const
{
    return {Manager(), UIManager::Reboot};
}

void AccountFlows::BeginWait(const QString& message)
{
    // A flag and not a count: two BeginWait calls are undone by a single EndWait.
    m_busy = true;
    m_screen->LoadingMessage = message;
    // Not the screen's own mark, which a data refresh that ends meanwhile would clear.
    Manager()->SetIsLoading(true);
}

void AccountFlows::EndWait()
{
    m_busy = false;
    m_screen->LoadingMessage.clear();
    Manager()->SetIsLoading(false);
}

void AccountFlows::OnDestroy()
{
    // The overlay belongs to the manager and may be up for someone else, so it is taken down only
    // if this flow put it up.
    if (m_busy)
        EndWait();
}

void AccountFlows::WhenClosed(UIState* dialog, Step step)
{
    // The signal alone does not mean that the dialog is closed, hence the look at the stack. The
    // step is put off through the frame loop instead of running inside the signal, while the stack
    // may still be changing.
    connect(dialog, &UIState::supressedChanged, Manager(), [dialog, step] {
        if (!dialog->IsOnStack())
            FrameLoop::Instance().Soon(dialog->Manager(), step);
    });
}

void AccountFlows::Tell(const QString& message, const QString& title, Step onClosed, const QString& okText)
{
    WhenClosed(Manager()->ShowMessage(message, okText.isEmpty() ? m_style.okText : okText, title), onClosed);
}

Popup* AccountFlows::Ask(const QString& question, const QString& title, Step onYes, Step onNo)
{
    // Shared by two lambdas that outlive this call: the "Yes" handler sets it, and the closing
    // step reads it. "No" and the back key both leave it false, so both lead to onNo.
    const auto yes = std::make_shared<bool>(false);
    Popup* dialog = Manager()->Confirm(question, title, {this, [yes] { *yes = true; }});
    const auto answered = [this, yes, onYes, onNo] {
        // The back key may have taken the screen in the frame since; a flow begun now would be cut off with it.
        if (m_screen->IsOnStack())
            *yes ? onYes() : onNo();
    };
    WhenClosed(dialog, {this, answered});
    return dialog;
}

void AccountFlows::AskBeforeLoss(const QString& question, const QString& title, Step onYes)
{
    if (Popup* dialog = Ask(question, title, onYes))
        dialog->MarkDestructive();
}

// Both parameters are taken by value, because the coroutine can be suspended long after the
// caller's arguments are gone. The text in what completes a sentence: "logout of" becomes "unable
// to logout of your account".
Routine AccountFlows::WhenOnline(QString what, Step next)
{
    // The last check may be long past, and the network back since.
    if (!ConnectionMonitor::IsOnline()) {
        BeginWait("Testing your internet connection...");
        // A check that is already running is waited for instead of being started a second time.
        if (!ConnectionMonitor::CheckingStatus())
            ConnectionMonitor::Instance->CheckStatus();
        co_await ConnectionMonitor::UntilChecked();
        EndWait();
    }
    // Asked afresh, since the check above may have changed the answer.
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

void AccountFlows::SignUpOnline(const QString& email, const QString& password, TaskCompleteCallback callback,
                                Step onAnnounced)
{
    // Captures by reference, which holds only because it is called before this function returns;
    // the lambdas below run later and copy. The true handed to the callback means failed, and the
    // short error text goes with it while the user reads the longer message.
    const auto refuse = [&](const QString& message, const QString& error) {
        Tell(message, "Information", {}, "Okay");
        callback(true, error);
    };
    if (!m_style.isEmailValid(email)) {
        const QString hint = m_style.explainsBlanks && email.contains(u' ') ? " Emails cannot contain any spaces." : "";
        return refuse("Please enter a valid email address as your username." + hint, "Invalid Email Address");
    }
    // Five characters are refused and six pass, blanks included.
    if (!IsPasswordValid(password))
        return refuse("Please enter a valid password, it needs to be at least 6 characters.", "Invalid Password");

    const TaskCompleteCallback ended{
        this, [=, this](bool failed, QString error) { SignUpEnded(failed, error, callback, onAnnounced); }};
    // A mismatch ends the attempt with a message, before any wait or request has begun. The
    // comparison is exact, so a difference in case alone is a mismatch.
    const auto repeated = [=, this](QString text) {
        if (text != password)
            return Tell("Your passwords do not match, passwords are case sensitive.", "Password");
        BeginWait("Creating your account..");
        // The account is made by giving the current user a name and a password, not by signing up
        // a second user.
        FitnessUser::Instance->ChangeUsernamePassword(email, password, ended);
    };
    Manager()
        ->PushPasswordPopup("Please verify your password:", "Password", {this, repeated})
        ->SetPlaceholder("Confirm Password");
}

void AccountFlows::SignUpEnded(bool failed, const QString& error, TaskCompleteCallback callback, Step onAnnounced)
{
    // Comes first so that the overlay is gone before any message or callback, whichever way the
    // request ended.
    EndWait();
    if (failed) {
        // A taken name and a taken address get the same advice, because the e-mail address serves
        // as the user name.
        if (error == ToString(ParseErrorCode::UsernameTaken) || error == ToString(ParseErrorCode::UserEmailTaken))
            Tell("An account already exists with that email. Please try logging in.", "Log In");
        else
            Tell("There was an error creating your account: " + Explained(error), "Error");
        callback(true, "Creation Error");
    } else if (callback) {
        // A caller with a callback takes over from here: no message is shown, and the
        // recent-creation mark below is not set.
        callback(false, {});
    } else {
        Tell("Your account was created successfully! You can now share your recipes and progress with friends! Just "
             "add friends to your profile!",
             "You're Signed In!", {this, [onAnnounced] {
                                       // Set before onAnnounced, so that whatever screen follows
                                       // already finds the mark.
                                       LocalUser::Instance->SetRecentAccountCreation(true);
                                       onAnnounced();
                                   }});
    }
}

void AccountFlows::ConfirmLeavingDiary(Step onYes)
{
    // Nothing is asked when nothing would be lost. A device with one day that has no food, water
    // or notes goes straight on, while a second logged day is enough to bring up the question. A
    // diary that still awaits an account is let through as well.
    if (OfflineDiary::AwaitsAccount() || !DeviceDiary::HasEntries())
        return onYes();
    AskBeforeLoss(
        "Logging in replaces the diary on this device with the one in your account. What you have entered here will "
        "not be carried over. Log in anyway?",
        "Log In", onYes);
}

void AccountFlows::RequestLogin(const QString& email, const QString& password, BoolResultDelegate onAnswer,
                                const QString& refusal, const QString& title)
{
    // The answer goes to onAnswer, and a failed request is explained here. Lost connections are
    // told apart from refusals, so that a user without a network is not told that the password is
    // wrong.
    FitnessUser::Instance->Login(email, password, onAnswer).Catch(this, [=, this](const ResponseHelper& failure) {
        Tell(GotNoAnswer(failure) ? NoAnswer : refusal, GotNoAnswer(failure) ? "Error" : title);
    });
}

void AccountFlows::LogIn(const QString& email, const QString& password, Step onAnnounced)
{
    const BoolResultDelegate answered{this, [this, onAnnounced](bool accepted) {
                                          EndWait();
                                          // No message here, since RequestLogin words the failure
                                          // itself.
                                          if (!accepted)
                                              return;
                                          // Has to happen within the login's callback: the earlier
                                          // account's records are gone before anything is sent to
                                          // the new one.
                                          OfflineDiary::ClearPreviousAccountsData();
                                          Tell("You are now logged in!", "Logged In", onAnnounced);
                                      }};
    ConfirmLeavingDiary({this, [=, this] {
                             // The wait starts only after the question, so declining leaves no
                             // overlay behind.
                             BeginWait("Logging you in...");
                             RequestLogin(email, password, answered,
                                          "Invalid Username/Password. Passwords are case sensitive.", "Password");
                         }});
}

void AccountFlows::ForgotPassword(const QString& startingText, Callback<void(QString)> askAgain)
{
    const DateTime last = LocalUser::Instance->LastPasswordResetTime();
    // With a reset sent at 14:55, a try at 15:01 is 6 minutes later and is turned away with 15:05
    // as the time to wait for; from 15:05 on the prompt opens again. The comparison is in UTC, and
    // only the time shown is local.
    if ((DateTime::UtcNow() - last).TotalMinutes() < MinutesBetweenResets) {
        const DateTime until = last.AddMinutes(MinutesBetweenResets).ToLocalTime();
        return Tell("We have sent a password reset to the email listed, have you checked your spam folder? Please wait "
                    "until "
                        + DisplayDateTime::DateTimeToClockFormat(until, ":", false) + u' '
                        + DisplayDateTime::CheckAMPM(until.Hour())
                        + " for it to arrive. If it has not arrived by that time, please contact tech support.",
                    "Reset");
    }
    StringPopup* dialog = AskForResetAddress(
        startingText, {this, [this](QString email) { RequestReset(email, "please contact support."); }}, askAgain);
    dialog->SetPlaceholder("Email Address");
    dialog->ContentType = StringPopup::InputKind::EmailAddress;
}

StringPopup* AccountFlows::AskForResetAddress(const QString& startingText, Callback<void(QString)> onValid,
                                              Callback<void(QString)> askAgain)
{
    // Three outcomes: a valid address goes to onValid, a wrong one is explained and then handed to
    // askAgain so that it can be corrected, and an empty text ends the flow without a word.
    const auto entered = [=, this](QString text) {
        if (m_style.isEmailValid(text))
            onValid(text);
        else if (!text.isEmpty())
            Tell("Please enter a valid email address.", "Email", {this, [askAgain, text] { askAgain(text); }});
    };
    return Manager()->PushStringPopup("Account Email Address", "Reset Password", {this, entered}, startingText);
}

void AccountFlows::RequestReset(const QString& email, const QString& advice)
{
    BeginWait("Finding Account...");
    // The callback only ends the wait, whatever its result; the messages come from the two
    // handlers below.
    FitnessUser::Instance->PasswordReset(email, {this, [this](bool) { EndWait(); }})
        .Then(this,
              [this, advice](const ResponseHelper&) {
                  // Stored on success only, so a failed request does not start the ten minutes in
                  // which ForgotPassword turns the user away.
                  LocalUser::Instance->SetLastPasswordResetTime(DateTime::UtcNow());
                  Tell("Thank you. If an account exists with this email, password reset instructions will be mailed to "
                       "that address. If you don't receive it, "
                           + advice,
                       "Reset");
              })
        .Catch(this, [this](const ResponseHelper& failure) {
            if (GotNoAnswer(failure))
                Tell(NoAnswer, "Error");
            else
                Tell("There is no account associated with that email.", "Email");
        });
}

void AccountFlows::Logout()
{
    // The network is checked before the question because the diary has to be uploaded before the
    // log-out.
    WhenOnline(
        "logout of",
        {this, [this] {
             Ask("Are you sure you want to logout?", StatusTitle("Log Out"), {this, [this] { SendDiaryAndLogout(); }});
         }});
}

Routine AccountFlows::SendDiaryAndLogout()
{
    BeginWait("Syncing to cloud...");
    const Promise<bool> sending = DeviceDiary::Send(this);
    const bool sent = co_await sending;
    EndWait();
    // With everything known to be uploaded there is nothing to warn about. False also covers
    // doubt: a session that could not be refreshed, 15 seconds without progress, or records still
    // unsent lead to the question below.
    if (sent) {
        DoLogout();
        co_return;
    }
    AskBeforeLoss(
        "We could not make sure that your latest entries have reached our servers. Any that have not will be lost. Log "
        "out anyway?",
        "Not Synced", {this, [this] { DoLogout(); }});
}

Routine AccountFlows::DoLogout()
{
    FitnessUser* user = FitnessUser::Instance;
    BeginWait("Logging you out...");
    user->Logout();
    // The device goes on at once on a fresh anonymous account, yet starts again as a new one would, so that the
    // person can log into another account.
    QuickStart::AskForAccountAtNextStart();
    // A restart would cut off the sign-up of the next anonymous account.
    co_await Until(
        user, &FitnessUser::accountVerified, [] { return FitnessUser::Instance->Verified(); },
        SecondsForNewAnonymousAccount);
    // The outcome of the wait is not looked at: if the new account is not verified within 5
    // seconds, the log-out is announced all the same.
    EndWait();
    Tell("You have been logged out.", StatusTitle("Logged Out"), Reboot());
}

void AccountFlows::DeleteAccount()
{
    const Step confirmed{this, [this] {
                             // Name and ID are read when the user confirms, while the account
                             // still exists, and are joined as "name|id" for the log record.
                             HoldUntilDeletionRecordFinished(FitnessUser::Instance->Username() + u'|'
                                                             + FitnessUser::ServerID());
                         }};
    WhenOnline("delete",
               {this, [this, confirmed] {
                    AskBeforeLoss("Are you sure you want to permanently delete your account from our servers?",
                                  StatusTitle("Delete"), confirmed);
                }});
}

Routine AccountFlows::HoldUntilDeletionRecordFinished(QString userNameAndID)
{
    BeginWait("Deleting Account...");
    const RecordPtr record = std::make_shared<ActivityLog>("DeleteAccount", userNameAndID);
    // The record has to go up before the deletion, which logs the account out and erases the
    // device. The routine owns its copy of the text because it is suspended in between.
    record->Register();
    co_await Server::UntilSynced(record, SecondsForDeletionRecord);
    FitnessUser::Instance->DeleteAccount({this, &AccountFlows::Deleted});
}

/// A deleted account has been logged out already, which erased the device.
void AccountFlows::Deleted(bool failed, QString /*error*/)
{
    EndWait();
    // Both outcomes restart the app once the message is closed, so the user does not stay on the
    // screen that began the deletion.
    if (failed)
        Tell("Unable to delete account, please use the Contact Support button in the menu.", "Error", Reboot());
    else
        Tell("Your information has been removed from our servers. We're sorry to see you go!", "Deleted", Reboot());
}

bool AccountFlows::HasPrivacyPolicy()
{
    return !Deployment::Current().PrivacyPolicyAddress.isEmpty();
}

void AccountFlows::PrivacyClicked()
{
    // A message appears only when the device reports that it could not open the address.
    if (!Device::Instance().OpenUrl(QUrl(Deployment::Current().PrivacyPolicyAddress)))
        Tell("The link could not be opened.", "Privacy Policy");
}
