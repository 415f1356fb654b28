/*
 * Runs the coach screen: it shows the coach's name and number, sends feedback, coach change
 * requests and questionnaire answers, and takes the user through changing a phone number. One view
 * shows at a time, and ShowView switches it and tells the bindings. The three sends are routines
 * that show the loading state, wait in RegisterWithin for their record and then report success or
 * failure. StopWork comes before each of them starts, so one send replaces another. The name and
 * the phone check are server calls answered in callbacks instead.
 */
#include "coaching/coach/CoachingDisplayWindow.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/records/Server.h"
#include "backend/rest/ParseConfig.h"
#include "base/Deployment.h"
#include "base/Log.h"
#include "coaching/records/CoachingManagers.h"
#include "coaching/records/CoachingPhone.h"
#include "device/Device.h"
#include "engine/Waits.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/StringPopup.h"
#include "ui/stack/UIManager.h"

#include <QUrl>

namespace {

// Opens the text that HoldAndSendQuestions builds from the answers. The heading below does the
// same for a coach change, and is the whole message when the user wrote no note.
const QString QuestionnaireHeading = "USER FILLED OUT POST-SIGNUP QUESTIONNAIRE";
const QString CoachChangeHeading = "REQUEST COACH CHANGE";

/// Registers a record of its own within the limit; false offline at once, or when it did not register in time.
Routine RegisterWithin(QObject* owner, RecordPtr record, double seconds, std::shared_ptr<bool> registered)
{
    *registered = false;
    // A check still under way is waited for, because the online state is read right after it.
    if (ConnectionMonitor::CheckingStatus())
        co_await ConnectionMonitor::UntilChecked();
    if (!ConnectionMonitor::IsOnline() || !owner)
        co_return;
    // A record that is registered or already syncing is not registered a second time; the wait
    // below then covers the sync in progress.
    if (!record->Registered() && !record->Syncing())
        record->Register();
    // The end of the wait alone does not mean success, so the result is read from the record.
    co_await Server::UntilSynced(record, seconds);
    *registered = record->Registered();
}

} // namespace

QuestionnaireButton::QuestionnaireButton(int index, const QString& question, CoachingDisplayWindow* parent)
    : QObject(parent)
    , m_index(index)
    , m_question(question)
    , m_screen(parent)
{
}

// Asks this row's question in a popup and keeps the answer. Opened by the user, it changes that
// one answer; opened by CheckNextQuestion, it goes on to the following row once answered. The
// index counts from 0 and the title from 1, so row 0 is "Question #1".
void QuestionnaireButton::Tapped(bool tappedByUser)
{
    StringPopup* popup = m_screen->Manager()->PushStringPopup(m_question, "Question #" + QString::number(m_index + 1),
                                                              {this,
                                                               [this, tappedByUser](const QString& text) {
                                                                   m_answer = text;
                                                                   emit changed();
                                                                   if (!tappedByUser)
                                                                       m_screen->CheckNextQuestion(m_index + 1);
                                                               }},
                                                              m_answer);
    Q_UNUSED(popup);
}

// Null while there is no manager or no profile, so callers test the result. Callbacks look it up
// again instead of holding on to one from before the wait.
std::shared_ptr<UserCoachingProfile> CoachingDisplayWindow::Profile()
{
    return UserCoachingProfileManager::Instance ? UserCoachingProfileManager::Instance->UserProfile : nullptr;
}

void CoachingDisplayWindow::Awake()
{
    UIState::Awake();
    // This has to be filled before OfferQuestionnaire runs, which takes an empty text to mean that
    // there is nothing to ask.
    ParseConfig::CurrentConfig()->TryGetValue("CoachingQuestionnairePostSignUp", QuestionsText);
}

void CoachingDisplayWindow::Start()
{
    UIState::Start();
    // Stands in until GetCoachName answers, and stays if no usable name comes back.
    m_coachName = "Coach";
    m_buttonsUsable = false;
    const auto profile = Profile();
    m_coachNumber = profile ? profile->CoachPhoneNumber() : Deployment::Current().CoachingTextNumber;
    // The main view is set up first, so the questionnaire's dialogs open over a finished view and
    // a questionnaire that follows is not replaced by it.
    MainCoachingDisplay();
    OfferQuestionnaire();
}

QString CoachingDisplayWindow::ViewTitle(View view, const QString& shown)
{
    switch (view) {
    case View::Main:
        return "We're here to help you reach your goals!";
    case View::Feedback:
        return "Leave Feedback";
    case View::Questionnaire:
        return "Coach Informational Questionnaire";
    default:
        // The phone views keep the title of the view they were opened from.
        return shown;
    }
}

QString CoachingDisplayWindow::CoachNumberText() const
{
    return CoachingPhone::CoachNumberFormatter(m_coachNumber);
}

QString CoachingDisplayWindow::UserPhoneText() const
{
    // Without a local user the brackets are shown with no number between them.
    const QString number = LocalUser::Instance ? LocalUser::Instance->VerifiedPhoneNumber() : QString();
    return "New phone? Let's update your account!\n[ " + number + " ]";
}

void CoachingDisplayWindow::SetFeedbackInput(const QString& text)
{
    Set(m_feedback, text);
}

QString CoachingDisplayWindow::CountryText() const
{
    return CoachingPhone::CountryText(m_country);
}

QString CoachingDisplayWindow::PhoneDisplayText() const
{
    // With nothing typed yet the text is empty, and the formatter is not asked.
    return m_digits.isEmpty() ? QString() : CoachingPhone::PhoneDisplayFormatter(m_digits);
}

QQmlListProperty<QuestionnaireButton> CoachingDisplayWindow::Questions()
{
    return {this, &m_rows};
}

void CoachingDisplayWindow::ShowView(View view)
{
    m_view = view;
    // The current title goes in so that a phone view can hand it back. Example: from the main view
    // to NewNumber and on to Verification, the main view's title stays throughout.
    m_titleText = ViewTitle(view, m_titleText);
    emit changed();
}

void CoachingDisplayWindow::Busy(const QString& message)
{
    LoadingMessage = message;
    SetIsLoading(true);
}

// A routine stopped in the middle of its wait does not reach its own SetIsLoading(false), so the
// loading state is ended here as well.
void CoachingDisplayWindow::StopWork()
{
    StopAllRoutines();
    SetIsLoading(false);
}

void CoachingDisplayWindow::OfferQuestionnaire()
{
    const auto profile = Profile();
    // The questionnaire is for users who have no coach yet, and needs a profile and at least some
    // question text.
    if (!profile || !profile->AssignedCoachID().isEmpty() || QuestionsText.isEmpty())
        return;
    // Straight after a sign-up the question follows the thank-you message without a look at the
    // survey mark; otherwise a user who has already answered is left alone.
    if (OpenWithQuestionnaire) {
        Manager()->ShowMessage("Thank you for signing up for Coaching!\n\nYour personal Coach will be assigned and "
                               "text you at your provided number within the next 24 hours.",
                               "OK", "Coaching Sign-Up", {this, [this](int button) {
                                                              if (button > 0)
                                                                  AskSurveyQuestion();
                                                          }});
    } else if (!profile->SignUpSurveyAnswered()) {
        AskSurveyQuestion();
    }
}

void CoachingDisplayWindow::AskSurveyQuestion()
{
    Manager()->ShowYesNoDialog("Would you like to fill out our coaching interview now? It will provide your Coach with "
                               "a better understanding of your personal goals and save you time.",
                               {this,
                                [this](int answer) {
                                    // Either answer sets the mark, "no" included, so a later visit
                                    // does not ask again while the profile keeps it.
                                    if (const auto profile = Profile())
                                        profile->SetSignUpSurveyAnswered(true);
                                    if (answer == Popup::Yes)
                                        QuestionnaireDisplay();
                                }},
                               "Sign-Up Survey");
}

void CoachingDisplayWindow::MainCoachingDisplay()
{
    ShowView(View::Main);
    RefreshCoachDisplay();
}

void CoachingDisplayWindow::RefreshCoachDisplay()
{
    // Whatever was written is dropped here. A caller that wants to keep a note must put it back
    // after this call, as HoldForCoachRequest does when sending fails.
    m_feedback.clear();
    m_buttonsUsable = true;
    emit changed();
    if (!Server::Instance)
        return;
    Server::Instance->RunCustomFunction("GetCoachName", {},
                                        {this, [this](const QString& reply) {
                                             if (reply.isEmpty()) {
                                                 Log::Error(Log::Ui, "No Coach Name found that is associated with "
                                                                     "this user.");
                                                 return;
                                             }
                                             const auto name = CoachingPhone::ReplyResult(reply);
                                             // A reply that cannot be read leaves the shown name
                                             // alone, while a readable but empty name goes back to
                                             // "Coach".
                                             if (!name)
                                                 return;
                                             m_coachName = name->isEmpty() ? "Coach" : *name;
                                             emit changed();
                                         }});
}

void CoachingDisplayWindow::UserTappedLeaveFeedback()
{
    m_feedback.clear();
    ShowView(View::Feedback);
}

void CoachingDisplayWindow::SubmitCoachFeedback()
{
    if (!SubmitFeedbackUsable())
        return;
    // Ends a send that is still running before the next one starts, so two do not report their
    // results over each other.
    StopWork();
    HoldForFeedback(m_feedback.trimmed());
}

// The text is taken by value, so the routine has its own copy across the wait and can restore it
// even if the input field has changed meanwhile.
Routine CoachingDisplayWindow::HoldForFeedback(QString feedback)
{
    Busy("Sending feedback...");
    const auto feedbackRecord = std::make_shared<CoachingFeedback>(feedback);
    // RegisterWithin reports through this flag, and both routines share its ownership, so it stays
    // valid for whichever of them ends last.
    const auto registered = std::make_shared<bool>(false);
    co_await RegisterWithin(this, feedbackRecord, SendSeconds, registered);
    SetIsLoading(false);
    if (*registered) {
        Manager()->ShowMessage("Your coach feedback has been sent successfully. Thank you for letting us know what we "
                               "can do to make your coaching experinece even better!",
                               "OK", "FEEDBACK SENT");
        MainCoachingDisplay();
    } else {
        // What was written stays on the feedback view for another try.
        m_feedback = feedback;
        // ShowView emits the change, so the text is put back before it.
        ShowView(View::Feedback);
        Manager()->ShowMessage("Your coach feedback failed to send, please check your connection and try again.", "OK",
                               "FAILED TO SEND");
    }
}

void CoachingDisplayWindow::UserTappedChangeCoachRequest()
{
    Manager()->ShowYesNoDialog("Are you sure you want to request a different Coach?",
                               {this,
                                [this](int answer) {
                                    if (answer != Popup::Yes)
                                        return;
                                    StopWork();
                                    // What stands in the feedback field when the user says yes
                                    // goes along as the reason; an empty field is allowed.
                                    HoldForCoachRequest(m_feedback.trimmed());
                                }},
                               "REQUEST NEW COACH?");
}

Routine CoachingDisplayWindow::HoldForCoachRequest(QString note)
{
    Busy("Sending request...");
    // Example: the note "Mornings only" gives the heading, an empty line and then the note.
    const QString text = note.isEmpty() ? CoachChangeHeading : CoachChangeHeading + "\n\n" + note;
    const auto message = std::make_shared<CoachingMessage>(text, MessageStatus::Complete);
    const auto registered = std::make_shared<bool>(false);
    // Offline the message is not added, since RegisterWithin gives up at once in that case. Online
    // it joins the manager's messages before it is sent, and has to be taken out again below if
    // sending fails.
    if (ConnectionMonitor::IsOnline() && CoachingMessageManager::Instance)
        CoachingMessageManager::Instance->AddWhileSending(message, false);
    co_await RegisterWithin(this, message, SendSeconds, registered);
    SetIsLoading(false);
    // Sent or not, the coach may have changed meanwhile.
    RefreshCoachDisplay();
    if (*registered) {
        Manager()->ShowMessage("Your request for a new coach has been sent successfully. We will contact you when "
                               "we've finished processing your request.",
                               "OK", "REQUEST SENT");
    } else {
        // The message may not have been added, or may be gone by now, so its presence is checked
        // before it is removed.
        if (CoachingMessageManager::Instance && CoachingMessageManager::Instance->HasObject(message->UniqueID()))
            CoachingMessageManager::Instance->RemoveObjectLocally(message);
        // Must follow RefreshCoachDisplay, which would otherwise clear the note again.
        SetFeedbackInput(note);
        Manager()->ShowMessage("Your request for a new coach failed to send, please check your connection and try "
                               "again.",
                               "OK", "FAILED TO SEND");
    }
}

// Each change starts with no digits and with the profile's country, or "US" without a profile.
void CoachingDisplayWindow::UserTappedChangePhoneNumber()
{
    const auto profile = Profile();
    m_country = profile ? profile->CountryID() : "US";
    m_digits.clear();
    ShowView(View::NewNumber);
}

void CoachingDisplayWindow::TappedChangeCountryID()
{
    // The tags stand in the same order as the names in the popup, because the chosen index is used
    // for both. A new country needs an entry in each list, at the same place.
    const QStringList tags = {"US", "CA"};
    Manager()->PushListSelectionPopup("Please select your Country ID.", {"United States", "Canada"},
                                      int(tags.indexOf(m_country)), {this, [this, tags](int chosen) {
                                                                         // An index outside the list leaves the country as it
                                                                         // was.
                                                                         if (chosen >= 0 && chosen < tags.size()) {
                                                                             m_country = tags[chosen];
                                                                             emit changed();
                                                                         }
                                                                     }});
}

void CoachingDisplayWindow::TappedChangePhoneNumberInput(const QString& digits)
{
    Set(m_digits, digits);
}

void CoachingDisplayWindow::UserEnteredNewPhoneNumber()
{
    if (m_country.isEmpty() || m_digits.isEmpty() || !Server::Instance)
        return;
    if (!ConnectionMonitor::IsOnline()) {
        Manager()->ShowMessage("Your phone number could not be checked, please check your connection and try again.",
                               "OK", "FAILED TO SEND");
        return;
    }
    Busy("Checking your phone number...");
    // The United States and Canada share calling code 1, so one prefix serves both choices. A
    // country with another code would need its own here.
    const QString full = "+1" + m_digits;
    // The callback works with these copies, because going back or returning to the app clears the
    // fields while the check may still be running. What is saved is then the number that was
    // checked.
    const QString country = m_country;
    const QString digits = m_digits;
    Server::Instance->CallFunction(
        "IsPhoneValid", {{"number", full}},
        {this, [this, full, country, digits](const FunctionReply& reply) {
             // The loading state ends before the reply is looked at, so no outcome below can leave
             // it on.
             SetIsLoading(false);
             if (!reply.refusal.isEmpty()) {
                 Manager()->ShowMessage(reply.refusal, "OK", "NO TEXT SENT");
                 return;
             }
             const QString result = CoachingPhone::ReplyResult(reply.text).value_or(QString());
             const QString advice = " Please enter a new phone number, or reach out to us via our contact form in "
                                    "Settings if you need further assistance.";
             if (result == "ok") {
                 // The profile takes the new number on "ok" alone, in the full form with its
                 // prefix; the text for the user is built from the bare digits.
                 if (const auto profile = Profile()) {
                     profile->SetCountryID(country);
                     profile->SetUserProvidedPhoneNumber(full);
                     profile->SetDirty(true);
                 }
                 m_verificationText = "You should have received a text message from us to "
                                      + CoachingPhone::PhoneDisplayFormatter(digits)
                                      + ", please reply 'CONFIRM' to the message.";
                 // Comes after the verification text is set, since showing the view is what tells
                 // the bindings to read it.
                 ShowView(View::Verification);
             } else if (result == "duplicate") {
                 Manager()->ShowMessage("This phone number is already in our system." + advice, "OK", "INVALID NUMBER");
             } else if (result == "unsupported") {
                 Manager()->ShowMessage("This phone number is not supported at this time." + advice, "OK",
                                        "INVALID NUMBER");
             }
         }});
}

void CoachingDisplayWindow::PhoneNumberUpdateBackTapped()
{
    // From the verification the user goes back one step with the digits kept, ready to correct
    // them. From the number entry, the code below drops the input and returns to the main view.
    if (m_view == View::Verification) {
        ShowView(View::NewNumber);
        return;
    }
    m_country.clear();
    m_digits.clear();
    StopWork();
    MainCoachingDisplay();
}

void CoachingDisplayWindow::OpenSMSCoachPhoneNumber()
{
    if (!Device::Instance().OpenUrl(QUrl("sms:" + m_coachNumber)))
        Manager()->ShowMessage("This device cannot send text messages. Text your coach at " + CoachNumberText() + ".",
                               "OK", "Text Your Coach");
}

void CoachingDisplayWindow::OnApplicationPause(bool paused)
{
    // The reset happens on coming back, not on leaving. It takes the user to the main view from
    // whichever view was open, ends a running send and drops the typed digits and feedback.
    if (paused)
        return;
    m_country.clear();
    m_digits.clear();
    StopWork();
    MainCoachingDisplay();
}

void CoachingDisplayWindow::QuestionnaireDisplay()
{
    ShowView(View::Questionnaire);
    // Deletion waits for the event loop, so a row whose callback is still running is not destroyed
    // under it.
    for (QuestionnaireButton* row : m_rows)
        row->deleteLater();
    m_rows.clear();
    // Each part between bars becomes a row: "A|B" makes two, numbered 0 and 1. An empty part would
    // still get a row of its own.
    const QStringList questions = QuestionsText.split('|');
    for (int i = 0; i < questions.size(); ++i)
        m_rows.push_back(new QuestionnaireButton(i, questions[i], this));
    emit changed();
    // Starts the chain of popups, so the rows must all be in place by now.
    CheckNextQuestion(0);
}

// Opens the given row's question, or thanks the user once there are none left. With three
// questions, rows 0, 1 and 2 open in turn, and the call with 3 shows the message. Sending is left
// to ConfirmAndSendQuestionsToCoach, so the answers can still be changed.
void CoachingDisplayWindow::CheckNextQuestion(int questionNum)
{
    if (questionNum >= 0 && questionNum < int(m_rows.size())) {
        m_rows[questionNum]->Tapped(false);
        return;
    }
    Manager()->ShowMessage("Thank you for answering our post-signup questionnaire. This will help your coach tailor "
                           "the experience to you more directly. Please review your answers before sending.",
                           "OK", "Thank You!");
}

void CoachingDisplayWindow::ConfirmAndSendQuestionsToCoach()
{
    StopWork();
    HoldAndSendQuestions();
}

Routine CoachingDisplayWindow::HoldAndSendQuestions()
{
    // The whole text is put together before the first wait, so changes to the rows during sending
    // do not reach this message.
    QString text = QuestionnaireHeading + "\n\n";
    for (const QuestionnaireButton* row : m_rows)
        text += row->GetFinalQA() + "\n\n";
    text = text.trimmed();
    const auto message = std::make_shared<CoachingMessage>(text, MessageStatus::New);
    Busy("Sending survey answers...");
    const auto registered = std::make_shared<bool>(false);
    co_await RegisterWithin(this, message, SendSeconds, registered);
    SetIsLoading(false);
    if (!*registered) {
        // The answers stay on the screen for another try.
        Manager()->ShowMessage("Your Coaching Sign-Up survey failed to send, please check your connection and try "
                               "again.",
                               "OK", "FAILED TO SEND");
        co_return;
    }
    if (const auto profile = Profile()) {
        profile->SetSignUpSurveyAnswered(true);
        profile->SetDirty(true);
    }
    Manager()->ShowMessage("Your Coaching Sign-Up survey has been sent to us.", "OK", "Survey Sent");
    // The rows stay in memory after this; QuestionnaireDisplay replaces them when it next opens.
    MainCoachingDisplay();
}
