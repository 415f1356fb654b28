/*
 * Leads the user through the coaching sign-up as a sequence of numbered steps. MoveToNextScreen
 * and TappedBackButton change m_currentStep, and UpdateScreen then prepares the step and emits
 * `changed`. What the user enters lives in m_about, m_phone and m_support, whose own signals are
 * passed on. Server work runs in routines and callbacks behind a loading state, and StopWork ends
 * the routines together with that state. When the app comes back to the front, the profile and the
 * user are refreshed, and once the number is verified the screen gives way to the coach screen.
 */
#include "coaching/signup/CoachingSignUpScreen.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "backend/records/Server.h"
#include "base/Log.h"
#include "coaching/coach/CoachingDisplayWindow.h"
#include "coaching/records/CoachingManagers.h"
#include "coaching/records/CoachingPhone.h"
#include "coaching/signup/SignUpSteps.h"
#include "engine/Promise.h"
#include "engine/Waits.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "support/SupportMessage.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/StringPopup.h"
#include "ui/dialogs/numbers/HeightPopup.h"
#include "ui/dialogs/numbers/NumberPopupText.h"
#include "ui/layout/DisplayDateTime.h"

const QString CoachingSignUpScreen::DisclaimerMainText =
    "Coaching gives general advice on food, activity and habits from a person who is not your doctor. It is no "
    "medical advice, diagnosis or treatment.";
const QString CoachingSignUpScreen::DisclaimerEndText =
    "Ask your doctor before you change how you eat or move, above all if you have a health condition, are pregnant "
    "or take medicine.";
const QString CoachingSignUpScreen::DisclaimerAgreeText = "I have read and agree to the above.";

namespace {

// Null without a manager or before a profile exists. CheckPhoneAfterResume and Resend ask for it
// after a wait rather than keep an old pointer, since the manager may hold another by then.
std::shared_ptr<UserCoachingProfile> Profile()
{
    return UserCoachingProfileManager::Instance ? UserCoachingProfileManager::Instance->UserProfile : nullptr;
}

LocalUser& User()
{
    return *LocalUser::Instance;
}

} // namespace

void CoachingSignUpScreen::Awake()
{
    UIState::Awake();
    m_sender = Create<SupportSender>(this);
    m_about = new SignUpAbout(User(), this);
    m_phone = new SignUpPhone(this);
    // Is handed *m_phone, so m_phone must be made first.
    m_support = new SignUpSupport(*m_phone, this);
    connect(m_about, &SignUpAbout::changed, this, &CoachingSignUpScreen::changed);
    connect(m_phone, &SignUpPhone::changed, this, &CoachingSignUpScreen::changed);
    connect(m_support, &SignUpSupport::changed, this, &CoachingSignUpScreen::changed);
    // A date that m_about is itself storing is not read back in the middle of that; a change from
    // elsewhere is shown.
    connect(&User(), &LocalUser::birthdateChanged, this, [this] {
        if (!m_about->IsStoringBirth())
            m_about->ShowStoredBirth();
    });
}

void CoachingSignUpScreen::Start()
{
    UIState::Start();
    // The number the user gave, which is verified only later.
    const auto profile = Profile();
    QString number = profile ? profile->UserProvidedPhoneNumber() : QString();
    if (number.isEmpty())
        number = User().VerifiedPhoneNumber();
    m_phone->Load(number, profile ? std::optional(profile->CountryID()) : std::nullopt);
    m_about->Load(DateTime::Now());
    // VerificationSetUp sets this flag, so someone who left while waiting for the text comes back
    // to the last step. The disclaimer counts as accepted, as its step lies before the one that
    // set the flag.
    if (User().ConfirmedPhoneNumber()) {
        m_disclaimerAccepted = true;
        m_currentStep = m_lastStep;
    } else {
        m_currentStep = UserInfo;
    }
    UpdateScreen();
}

void CoachingSignUpScreen::UpdateScreen()
{
    // Runs on each entry to a step, forwards or back, so a step's preparation must bear being
    // repeated. The disclaimer has nothing to prepare and takes the default branch.
    switch (m_currentStep) {
    case UserInfo:
        m_about->Load(DateTime::Now());
        break;
    case PhoneNumberInput:
        PhoneNumberSetUp();
        break;
    case Support:
        m_support->Load(FitnessUser::Instance ? FitnessUser::Instance->Username() : QString());
        break;
    case Verification:
        VerificationSetUp();
        break;
    default:
        break;
    }
    emit changed();
}

void CoachingSignUpScreen::MoveToNextScreen(int nextScreen)
{
    if (nextScreen < UserInfo || nextScreen > m_lastStep)
        return;
    // Two gates: the disclaimer opens when the personal data are complete, and the number step
    // when the disclaimer is accepted. Support and Verification have none here; the handlers that
    // lead there decide.
    if ((nextScreen == Disclaimer && !m_about->Complete()) || (nextScreen == PhoneNumberInput && !m_disclaimerAccepted))
        return;
    m_currentStep = nextScreen;
    UpdateScreen();
}

void CoachingSignUpScreen::TappedBackButton()
{
    // The first step has nothing before it and the last one is not stepped back from: both close
    // the screen.
    if (m_currentStep == m_lastStep || m_currentStep == UserInfo) {
        StopWork();
        PopToDefault();
        return;
    }
    --m_currentStep;
    UpdateScreen();
}

// A stopped routine does not get to its own SetIsLoading(false), so the loading state has to be
// ended here.
void CoachingSignUpScreen::StopWork()
{
    StopAllRoutines();
    SetIsLoading(false);
}

void CoachingSignUpScreen::Busy(const QString& message)
{
    LoadingMessage = message;
    SetIsLoading(true);
}

// The first two steps.

void CoachingSignUpScreen::FullNameInfoTap()
{
    Manager()->ShowMessage("This is the name your coach will use when greeting you, full name is not required.", "OK",
                           "ENTER NAME");
}

void CoachingSignUpScreen::UserHeightUpdate()
{
    // In feet and inches, or in centimetres, as everywhere else that asks for a height.
    auto* popup = Manager()->Push<HeightPopup>();
    if (!popup)
        return;
    popup->StartingInches = m_about->Height();
    popup->OnClosedCallbackFloat = {this, [this](float inches) { m_about->SetHeight(inches); }};
}

void CoachingSignUpScreen::UserWeightUpdate()
{
    AskWeight(false);
}

void CoachingSignUpScreen::GoalWeightUpdate()
{
    AskWeight(true);
}

void CoachingSignUpScreen::AskWeight(bool goal)
{
    NumberPopupText* popup = Manager()->PushNumericPopup(
        goal ? "Enter your goal weight." : "Enter your current weight.",
        {this, [this, goal](float weight) { goal ? m_about->SetGoalWeight(weight) : m_about->SetWeight(weight); }});
    if (!popup)
        return;
    // The popup shows the user's own unit, so the weight kept in pounds is converted for it. The
    // limits 1 and 999 are the same numbers for kilograms and pounds.
    popup->StartingValue = BodyUnits::LbsToLocal(goal ? m_about->GoalWeight() : m_about->Weight());
    popup->SetLabel(User().UsesMetric() ? "kg" : "lbs");
    popup->Min = 1;
    popup->Max = 999;
}

void CoachingSignUpScreen::UserBirthUpdate()
{
    const QStringList months = {"January (01)",   "February (02)", "March (03)",    "April (04)",
                                "May (05)",       "June (06)",     "July (07)",     "August (08)",
                                "September (09)", "October (10)",  "November (11)", "December (12)"};
    // The list counts from 0 and months from 1: March is month 3 and entry 2.
    Manager()->PushListSelectionPopup("Enter your birth month.", months, m_about->BirthMonth() - 1,
                                      {this, [this](int chosen) {
                                           if (!m_about->SetBirthMonth(chosen + 1))
                                               return;
                                           const int thisYear = DateTime::Now().Year();
                                           NumberPopupText* year =
                                               Manager()->PushNumericPopup("Enter your birth year.", true,
                                                                           {this, [this, thisYear](int value) {
                                                                                m_about->SetBirthYear(value, thisYear);
                                                                            }});
                                           if (year) {
                                               year->StartingValue = float(m_about->BirthYear());
                                               year->Min = SignUpAbout::EarliestBirthYear;
                                               // Goes by the year alone: in 2030 the latest year
                                               // offered is 2012.
                                               year->Max = float(thisYear - 18);
                                           }
                                       }});
}

void CoachingSignUpScreen::GenderInfoTap()
{
    Manager()->ShowMessage("Hormones make a big difference for weight loss.\n\nIf you are on male hormone replacement "
                           "please select male, if you are on female hormone replacement please select female. "
                           "Otherwise select your birth sex for the best results.",
                           "OK", "ENTER SEX");
}

void CoachingSignUpScreen::UserGenderUpdate(const QString& gender)
{
    if (m_about->ChooseSex(gender))
        return;
    const QStringList options = SignUpAbout::OtherGenders();
    // indexOf gives -1 for a gender not in the list, and the list then opens on its first entry.
    const int current = int(options.indexOf(m_about->Gender()));
    // In the callback, value() gives an empty string for an index outside the list, where [] would
    // be out of bounds.
    Manager()->PushListSelectionPopup(
        "Please select the option that best represents you.", options, current < 0 ? 0 : current,
        {this, [this, options](int chosen) { m_about->ChooseOtherGender(options.value(chosen)); }});
}

void CoachingSignUpScreen::UserPronounsTapped()
{
    Manager()->PushStringPopup("Please enter your pronouns.", "Pronouns",
                               {this, [this](const QString& text) { m_about->SetPronouns(text); }},
                               m_about->Pronouns());
}

void CoachingSignUpScreen::DisclaimerAgreementUpdate()
{
    m_disclaimerAccepted = !m_disclaimerAccepted;
    emit changed();
}

// The full wording goes in with the date, since CreateProfile stores this text with the profile as
// the record of what was agreed to.
QString CoachingSignUpScreen::CollectLegalText() const
{
    return "Disclaimer: " + DisclaimerMainText + " " + DisclaimerEndText + " Response: " + DisclaimerAgreeText
           + " | Information provided on " + DisplayDateTime::DateToCalendarFormat(DateTime::Now(), true, true);
}

// The phone number.

void CoachingSignUpScreen::PhoneNumberSetUp()
{
    // Coming to this step, also by going back, withdraws the confirmation, so the next Start
    // begins at the first step unless Verification has been reached again.
    User().SetConfirmedPhoneNumber(false);
    if (!Profile()) {
        StopWork();
        CreateProfile();
    }
}

Routine CoachingSignUpScreen::CreateProfile()
{
    Busy("Saving your current coaching profile...");
    auto profile = std::make_shared<UserCoachingProfile>();
    profile->SetCoachingSignUpAnswers(CollectLegalText());
    UserCoachingProfileManager::Instance->AddObject(profile);
    profile->SetDirty(true);
    // One frame passes before Syncing is asked, to give the upload time to begin; asked at once,
    // it could still say no.
    co_await NextFrame();
    if (profile->Syncing())
        co_await Server::UntilSynced(profile, SendSeconds);
    SetIsLoading(false);
}

void CoachingSignUpScreen::CountryIDTapped()
{
    const QStringList tags = SignUpPhone::CountryTags();
    // The names must stand in the order of CountryTags, since the chosen index picks the tag.
    Manager()->PushListSelectionPopup("Please select your Country ID.", {"United States", "Canada", "Other"},
                                      int(tags.indexOf(m_phone->Country())),
                                      {this, [this, tags](int chosen) {
                                           if (chosen < 0 || chosen >= tags.size())
                                               return;
                                           if (!m_phone->ChooseCountry(tags[chosen]))
                                               MoveToNextScreen(Support);
                                       }});
}

void CoachingSignUpScreen::SaveTextSignUpAndMoveToConfirmationScreen()
{
    const auto profile = Profile();
    if (!m_phone->ContinueUsable() || !profile || !Server::Instance)
        return;
    if (!ConnectionMonitor::IsOnline()) {
        Manager()->ShowMessage("Your phone number could not be checked, please check your connection and try again.",
                               "OK", "NO CONNECTION");
        return;
    }
    Busy("Checking your phone number...");
    const QString full = m_phone->FullNumber();
    profile->SetUserProvidedPhoneNumber(full);
    profile->SetCountryID(m_phone->Country());
    profile->SetDirty(true);
    Server::Instance->CallFunction("IsPhoneValid", {{"number", full}},
                                   {this, [this](const FunctionReply& reply) {
                                        SetIsLoading(false);
                                        // A refusal is shown in the words it came with and ends
                                        // the matter; the reply text is not read then.
                                        if (!reply.refusal.isEmpty()) {
                                            Manager()->ShowMessage(reply.refusal, "OK", "NO TEXT SENT");
                                            return;
                                        }
                                        // An unreadable reply becomes an empty result, and
                                        // TakeCheck decides on it like any other.
                                        const QString result = CoachingPhone::ReplyResult(reply.text).value_or("");
                                        switch (m_phone->TakeCheck(result)) {
                                        case SignUpPhone::Next::Verification:
                                            // Set before the move: entering Verification starts
                                            // ResendTimer, which counts from this time.
                                            User().SetLastSentVerificationTime(DateTime::UtcNow());
                                            MoveToNextScreen(Verification);
                                            break;
                                        case SignUpPhone::Next::Support:
                                            MoveToNextScreen(Support);
                                            break;
                                        case SignUpPhone::Next::Stay:
                                            break;
                                        }
                                    }});
}

// Support.

void CoachingSignUpScreen::ContactSupportWithDuplicateNumber()
{
    StopWork();
    SaveSupportForDuplicateOrUnsupportedNumberMessage(true);
}

void CoachingSignUpScreen::CloseUnsupportedNumber()
{
    if (!m_support->HasAddress()) {
        ShowThankYouMessageAndPop();
        return;
    }
    StopWork();
    SaveSupportForDuplicateOrUnsupportedNumberMessage(false);
}

void CoachingSignUpScreen::ShowThankYouMessageAndPop()
{
    // Only when nothing was sent is nothing kept.
    const bool sent = m_support->HasAddress();
    Manager()->ShowMessage(!sent && m_phone->NotServed()
                               ? "Thank you for your interest, sorry it didn’t work out. Your phone number will not be "
                                 "saved in our system and no further action is necessary."
                               : "Thank you, your phone number has been sent to our support team, and we will be in "
                                 "touch shortly.",
                           "OK", "THANK YOU", {this, [this](int) { PopToDefault(); }});
}

Routine CoachingSignUpScreen::SaveSupportForDuplicateOrUnsupportedNumberMessage(bool duplicateNumber)
{
    Busy("Sending your phone number to support...");
    co_await m_sender->Send(
        std::make_shared<SupportMessage>(m_support->Email(), m_support->MessageBody(duplicateNumber)));
    SetIsLoading(false);
    if (!m_sender->Sent()) {
        // Nothing is lost: the screen stays as it is for another try.
        m_sender->ShowFailure(Manager());
        co_return;
    }
    co_await Seconds(0.5);
    if (duplicateNumber) {
        Manager()->ShowMessage("Your phone number has been sent to our support team. We will be in touch shortly with "
                               "the email you provided.",
                               "OK", "THANK YOU", {this, [this](int) { PopToDefault(); }});
    } else {
        ShowThankYouMessageAndPop();
    }
}

// Verification.

QString CoachingSignUpScreen::VerificationInstructions() const
{
    return "We sent a text to " + m_phone->PhoneDisplayText() + R"( please reply "CONFIRM" to complete sign up.)";
}

void CoachingSignUpScreen::VerificationSetUp()
{
    User().SetConfirmedPhoneNumber(true);
    // Ends an earlier ResendTimer, or two would write m_resendFill.
    StopWork();
    ResendTimer();
}

Routine CoachingSignUpScreen::ResendTimer()
{
    // Counts from the stored time of the last text, not from the entry to the step, so leaving and
    // coming back does not restart the wait; a time long past skips the loop.
    const DateTime end = User().LastSentVerificationTime().AddSeconds(ResendSeconds);
    while (DateTime::UtcNow() < end) {
        // The share of the wait still left, 0.5 at half time. The clock is read again after the
        // loop's test, so the difference can fall just below 0, and a clock set back can push it
        // above 1; the clamp catches both.
        m_resendFill = std::clamp((end - DateTime::UtcNow()).TotalSeconds() / ResendSeconds, 0.0, 1.0);
        emit changed();
        co_await Seconds(0.25);
    }
    // The loop's last value can still be above 0, so the end is set by itself.
    m_resendFill = 0;
    emit changed();
}

void CoachingSignUpScreen::UnsupportedVerificationTapped()
{
    // Noted before the move, because the support step is loaded during it and works from m_phone.
    m_phone->NoTextCame();
    MoveToNextScreen(Support);
}

void CoachingSignUpScreen::ResendVerificationTapped()
{
    const auto profile = Profile();
    if (!profile || !ResendUsable())
        return;
    // Stops the timer, which would otherwise overwrite the full bar set below.
    StopWork();
    if (!ConnectionMonitor::IsOnline()) {
        Manager()->ShowMessage("The text could not be sent again, please check your connection and try again.", "OK",
                               "NO CONNECTION");
        return;
    }
    Busy("Resending verification text...");
    m_resendFill = 1;
    emit changed();
    // Resend follows whether or not the refresh worked, as the callback's flag is not used.
    profile->RefreshDataFromServer({this, [this](const RecordPtr&, bool) { Resend(); }});
}

Routine CoachingSignUpScreen::Resend()
{
    const auto profile = Profile();
    if (profile && Server::Instance && !profile->UserProvidedPhoneNumber().isEmpty()) {
        // The profile's save goes through also when the day's texts are spent, with no text sent and no word of it:
        // the backend gives its refusal only to the function that asks for the text.
        const Promise<QString> asked;
        // The callback holds a copy of the promise, and resolving it wakes the wait below. An
        // empty refusal lets the routine go on to the profile.
        Server::Instance->CallFunction("IsPhoneValid", {{"number", profile->UserProvidedPhoneNumber()}},
                                       {this, [asked](const FunctionReply& reply) { asked.Resolve(reply.refusal); }});
        if (const QString refusal = co_await asked; !refusal.isEmpty()) {
            SetIsLoading(false);
            // ResendVerificationTapped filled the bar; it is emptied here, since no timer runs
            // that would do it.
            m_resendFill = 0;
            emit changed();
            Manager()->ShowMessage(refusal, "OK", "NO TEXT SENT");
            co_return;
        }
    }
    if (profile) {
        // False together with the upload is what asks the server for another text; the frame's
        // wait serves the same end as in CreateProfile.
        profile->SetVerifyingPhone(false);
        profile->SetDirty(true);
        co_await NextFrame();
        if (profile->Syncing())
            co_await Server::UntilSynced(profile, SendSeconds);
    }
    SetIsLoading(false);
    // The new time comes first, as VerificationSetUp starts the timer from it. That call stays
    // last, because it stops this screen's routines, this one among them.
    User().SetLastSentVerificationTime(DateTime::UtcNow());
    VerificationSetUp();
}

void CoachingSignUpScreen::CheckForVerifiedPhone()
{
    const auto profile = Profile();
    Log::Error(Log::Ui, QString("PHONE CHECK - profile %1, verifying %2, verified number %3")
                            .arg(profile ? "found" : "missing")
                            .arg(profile && profile->VerifyingPhone() ? "yes" : "no")
                            .arg(User().VerifiedPhoneNumber().isEmpty() ? "none" : "set"));
    // Both signs are needed: the profile is not verifying and the user has a verified number. A
    // profile just made has VerifyingPhone false too, so the flag alone proves nothing.
    if (!profile || profile->VerifyingPhone() || User().VerifiedPhoneNumber().isEmpty())
        return;
    // Fetched before PopToDefault, since this screen may be gone from the stack afterwards; from
    // there on the local pointer is used.
    UIManager* manager = Manager();
    StopWork();
    PopToDefault();
    auto* coach = manager->Push<CoachingDisplayWindow>();
    coach->OpenWithQuestionnaire = true;
}

void CoachingSignUpScreen::OnApplicationPause(bool paused)
{
    // Back from the background, where the person may have answered the text. Before a profile
    // exists there is nothing to check.
    if (!paused && Profile())
        CheckPhoneAfterResume();
}

Routine CoachingSignUpScreen::CheckPhoneAfterResume()
{
    // The connection is checked anew first, as the session's own refresh does; a refresh before the answer would count
    // the device as offline.
    if (ConnectionMonitor::Instance && !ConnectionMonitor::CheckingStatus())
        ConnectionMonitor::Instance->CheckStatus();
    if (ConnectionMonitor::Instance)
        co_await ConnectionMonitor::UntilChecked();
    const auto profile = Profile();
    if (!profile)
        co_return;
    // The profile says when verifying ends, and the user's record brings the verified number.
    const Promise<bool> profileBack;
    // Both refreshes start before either is awaited, so they run side by side.
    profile->RefreshDataFromServer({this, [profileBack](const RecordPtr&, bool) { profileBack.Resolve(true); }});
    const Promise<bool> userBack;
    // Without a FitnessUser the promise is resolved at once; left open, the wait below would not
    // end.
    if (FitnessUser::Instance)
        FitnessUser::Instance->Refresh({this, [userBack](bool, const QString&) { userBack.Resolve(true); }});
    else
        userBack.Resolve(true);
    // The promises tell that the answers are back, not that they succeeded; the check that follows
    // goes by what the records then hold.
    co_await profileBack;
    co_await userBack;
    CheckForVerifiedPhone();
}
