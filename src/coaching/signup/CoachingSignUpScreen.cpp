#include "coaching/signup/CoachingSignUpScreen.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "backend/records/Server.h"
#include "base/Log.h"
#include "coaching/coach/CoachingDisplayWindow.h"
#include "coaching/records/CoachingManagers.h"
#include "coaching/records/CoachingPhone.h"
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
    if (LocalUser::Instance) {
        connect(LocalUser::Instance, &LocalUser::birthdateChanged, this, [this] {
            if (!m_storingBirth)
                UserBirthdateChanged();
        });
    }
}

void CoachingSignUpScreen::Start()
{
    UIState::Start();
    // The number the user gave, which is verified only later.
    const auto profile = Profile();
    QString number = profile ? profile->UserProvidedPhoneNumber() : QString();
    if (number.isEmpty())
        number = User().VerifiedPhoneNumber();
    m_phoneNumber = number.startsWith("+1") ? number.mid(2) : number;
    if (profile)
        m_country = profile->CountryID();
    PersonalInformationSetUp();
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
    SetWizardScreenAsActive();
    switch (m_currentStep) {
    case UserInfo:
        PersonalInformationSetUp();
        break;
    case PhoneNumberInput:
        PhoneNumberSetUp();
        break;
    case Support:
        SupportSetUp();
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
    if ((nextScreen == Disclaimer && !Complete()) || (nextScreen == PhoneNumberInput && !m_disclaimerAccepted))
        return;
    m_currentStep = nextScreen;
    UpdateScreen();
}

void CoachingSignUpScreen::TappedBackButton()
{
    if (m_currentStep == m_lastStep || m_currentStep == UserInfo) {
        StopWork();
        PopToDefault();
        return;
    }
    --m_currentStep;
    UpdateScreen();
}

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

void CoachingSignUpScreen::PersonalInformationSetUp()
{
    LocalUser& user = User();
    m_name = user.FullName();
    m_weight = user.CurrentWeightInLbs();
    m_goalWeight = user.GoalWeightInLbs();
    m_height = user.HeightInInches();
    const int year = DateTime::Now().Year();
    if (user.Age() != 30 && user.BirthMonth() == 1 && user.BirthYear() == year - 30) {
        m_birthMonth = DateTime::Now().Month();
        m_birthYear = year - user.Age();
    } else {
        m_birthMonth = user.BirthMonth();
        m_birthYear = user.BirthYear();
    }
    m_gender = user.UserGender();
    m_pronouns = user.UserPronouns();
    CompletenessCheck();
}

QString CoachingSignUpScreen::HeightText() const
{
    return User().FormattedHeight();
}

QString CoachingSignUpScreen::WeightText() const
{
    return BodyUnits::LbsToLocalString(m_weight);
}

QString CoachingSignUpScreen::GoalWeightText() const
{
    return BodyUnits::LbsToLocalString(m_goalWeight);
}

QString CoachingSignUpScreen::OtherText() const
{
    if (m_gender.isEmpty() || m_gender == "Other" || m_gender == "Male" || m_gender == "Female")
        return "Other";
    return m_gender;
}

bool CoachingSignUpScreen::Complete() const
{
    return !m_name.isEmpty() && !m_gender.isEmpty() && m_weight > 10 && m_goalWeight >= 10;
}

void CoachingSignUpScreen::SetName(const QString& name)
{
    m_name = name;
    CompletenessCheck();
}

void CoachingSignUpScreen::CompletenessCheck()
{
    if (User().FullName() != m_name)
        User().SetFullName(m_name);
    emit changed();
}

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
    popup->StartingInches = m_height;
    popup->OnClosedCallbackFloat = {this, [this](float inches) { HeightChanged(std::min(inches, 120.0f)); }};
}

void CoachingSignUpScreen::HeightChanged(float inches)
{
    m_height = inches;
    User().SetHeightInInches(inches);
    CompletenessCheck();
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
        {this, [this, goal](float weight) { goal ? GoalWeightChanged(weight) : UserWeightChanged(weight); }});
    if (!popup)
        return;
    popup->StartingValue = BodyUnits::LbsToLocal(goal ? m_goalWeight : m_weight);
    popup->SetLabel(User().UsesMetric() ? "kg" : "lbs");
    popup->Min = 1;
    popup->Max = 999;
}

void CoachingSignUpScreen::UserWeightChanged(float weight)
{
    m_weight = User().UsesMetric() ? BodyUnits::KGToPounds(weight) : weight;
    User().SetCurrentWeightInLbs(m_weight);
    CompletenessCheck();
}

void CoachingSignUpScreen::GoalWeightChanged(float weight)
{
    m_goalWeight = User().UsesMetric() ? BodyUnits::KGToPounds(weight) : weight;
    User().SetGoalWeightInLbs(m_goalWeight);
    CompletenessCheck();
}

void CoachingSignUpScreen::UserBirthUpdate()
{
    const QStringList months = {"January (01)",   "February (02)", "March (03)",    "April (04)",
                                "May (05)",       "June (06)",     "July (07)",     "August (08)",
                                "September (09)", "October (10)",  "November (11)", "December (12)"};
    Manager()->PushListSelectionPopup("Enter your birth month.", months, m_birthMonth - 1,
                                      {this, [this](int chosen) {
                                           if (chosen < 0 || chosen > 11)
                                               return;
                                           m_birthMonth = chosen + 1;
                                           m_storingBirth = true;
                                           User().SetBirthMonth(m_birthMonth);
                                           m_storingBirth = false;
                                           CompletenessCheck();
                                           const int thisYear = DateTime::Now().Year();
                                           NumberPopupText* year =
                                               Manager()->PushNumericPopup("Enter your birth year.", true,
                                                                           {this, [this, thisYear](int value) {
                                                                                if (value < 1900 || value >= thisYear)
                                                                                    return;
                                                                                m_birthYear = value;
                                                                                m_storingBirth = true;
                                                                                User().SetBirthYear(value);
                                                                                m_storingBirth = false;
                                                                                CompletenessCheck();
                                                                            }});
                                           if (year) {
                                               year->StartingValue = float(m_birthYear);
                                               year->Min = 1900;
                                               year->Max = float(thisYear - 18);
                                           }
                                       }});
}

void CoachingSignUpScreen::UserBirthdateChanged()
{
    m_birthMonth = User().BirthMonth();
    m_birthYear = User().BirthYear();
    emit changed();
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
    if (gender == "Male" || gender == "Female") {
        m_gender = gender;
        User().SetUserGender(gender);
        m_pronouns = gender == "Male" ? "He/Him/His" : "She/Her/Hers";
        User().SetUserPronouns(m_pronouns);
        CompletenessCheck();
        return;
    }
    const QStringList options = {"Non-Binary", "Genderfluid",           "Genderqueer",      "Agender",
                                 "Intersex",   "Gender Non-Conforming", "Prefer Not to Say"};
    const int current = int(options.indexOf(m_gender));
    Manager()->PushListSelectionPopup("Please select the option that best represents you.", options,
                                      current < 0 ? 0 : current, {this, [this, options](int chosen) {
                                                                      if (chosen < 0 || chosen >= options.size())
                                                                          return;
                                                                      m_gender = options[chosen];
                                                                      User().SetUserGender(m_gender);
                                                                      CompletenessCheck();
                                                                  }});
}

void CoachingSignUpScreen::UserPronounsTapped()
{
    Manager()->PushStringPopup("Please enter your pronouns.", "Pronouns",
                               {this,
                                [this](const QString& text) {
                                    m_pronouns = text;
                                    User().SetUserPronouns(text);
                                    CompletenessCheck();
                                }},
                               m_pronouns);
}

void CoachingSignUpScreen::DisclaimerAgreementUpdate()
{
    m_disclaimerAccepted = !m_disclaimerAccepted;
    emit changed();
}

QString CoachingSignUpScreen::CollectLegalText() const
{
    return "Disclaimer: " + DisclaimerMainText + " " + DisclaimerEndText + " Response: " + DisclaimerAgreeText
           + " | Information provided on " + DisplayDateTime::DateToCalendarFormat(DateTime::Now(), true, true);
}

// The phone number.

QString CoachingSignUpScreen::PhoneDisplayText() const
{
    return m_phoneNumber.isEmpty() ? QString() : CoachingPhone::PhoneDisplayFormatter(m_phoneNumber);
}

void CoachingSignUpScreen::PhoneNumberSetUp()
{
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
    co_await NextFrame();
    if (profile->Syncing())
        co_await Server::UntilSynced(profile, SendSeconds);
    SetIsLoading(false);
}

void CoachingSignUpScreen::CountryIDTapped()
{
    const QStringList tags = {"US", "CA", "Other"};
    Manager()->PushListSelectionPopup("Please select your Country ID.", {"United States", "Canada", "Other"},
                                      int(tags.indexOf(m_country)), {this, [this, tags](int chosen) {
                                                                         if (chosen < 0 || chosen >= tags.size())
                                                                             return;
                                                                         if (tags[chosen] == "Other") {
                                                                             m_duplicate = false;
                                                                             m_notServed = true;
                                                                             MoveToNextScreen(Support);
                                                                             return;
                                                                         }
                                                                         m_country = tags[chosen];
                                                                         emit changed();
                                                                     }});
}

void CoachingSignUpScreen::PhoneNumberUpdate(const QString& digits)
{
    Set(m_phoneNumber, digits);
}

void CoachingSignUpScreen::SaveTextSignUpAndMoveToConfirmationScreen()
{
    const auto profile = Profile();
    if (!PhoneContinueUsable() || !profile || !Server::Instance)
        return;
    if (!ConnectionMonitor::IsOnline()) {
        Manager()->ShowMessage("Your phone number could not be checked, please check your connection and try again.",
                               "OK", "NO CONNECTION");
        return;
    }
    Busy("Checking your phone number...");
    const QString full = "+1" + m_phoneNumber;
    profile->SetUserProvidedPhoneNumber(full);
    profile->SetCountryID(m_country);
    profile->SetDirty(true);
    Server::Instance->CallFunction("IsPhoneValid", {{"number", full}},
                                   {this, [this](const FunctionReply& reply) {
                                        SetIsLoading(false);
                                        if (!reply.refusal.isEmpty()) {
                                            Manager()->ShowMessage(reply.refusal, "OK", "NO TEXT SENT");
                                            return;
                                        }
                                        const QString result = CoachingPhone::ReplyResult(reply.text).value_or("");
                                        if (result == "ok") {
                                            m_duplicate = m_notServed = false;
                                            User().SetLastSentVerificationTime(DateTime::UtcNow());
                                            MoveToNextScreen(Verification);
                                        } else if (result == "duplicate") {
                                            m_duplicate = true;
                                            m_notServed = false;
                                            MoveToNextScreen(Support);
                                        } else if (result == "unsupported") {
                                            m_duplicate = m_notServed = false;
                                            MoveToNextScreen(Support);
                                        }
                                    }});
}

// Support.

QString CoachingSignUpScreen::NumberText() const
{
    return "[+1 " + CoachingPhone::PhoneDisplayFormatter(m_phoneNumber) + "]";
}

QString CoachingSignUpScreen::SupportRequestText() const
{
    if (m_notServed)
        return "We do not currently service users with phone numbers outside the US or Canada. If you have a valid "
               "US/CA phone number, you can re-enter it by tapping 'BACK' above.\n\nOtherwise, enter your email below "
               "and we will get in touch if any changes occur with our Coaching service.";
    return "If you have a valid US/CA phone number, you can re-enter it by tapping 'BACK' above.\n\nOtherwise, enter "
           "your email below and we will get in touch to address the issues you're experiencing with the Coaching "
           "sign-up process.";
}

void CoachingSignUpScreen::SupportSetUp()
{
    const QString username = FitnessUser::Instance ? FitnessUser::Instance->Username() : QString();
    m_email = username.contains('@') ? username : QString();
    m_contactAnswer = Unanswered;
}

void CoachingSignUpScreen::ContactSupportWithDuplicateNumber()
{
    StopWork();
    SaveSupportForDuplicateOrUnsupportedNumberMessage(true);
}

void CoachingSignUpScreen::CloseUnsupportedNumber()
{
    if (!m_email.contains('@')) {
        ShowThankYouMessageAndPop();
        return;
    }
    StopWork();
    SaveSupportForDuplicateOrUnsupportedNumberMessage(false);
}

void CoachingSignUpScreen::ShowThankYouMessageAndPop()
{
    // Only when nothing was sent is nothing kept.
    const bool sent = m_email.contains('@');
    Manager()->ShowMessage(!sent && m_notServed
                               ? "Thank you for your interest, sorry it didn’t work out. Your phone number will not be "
                                 "saved in our system and no further action is necessary."
                               : "Thank you, your phone number has been sent to our support team, and we will be in "
                                 "touch shortly.",
                           "OK", "THANK YOU", {this, [this](int) { PopToDefault(); }});
}

Routine CoachingSignUpScreen::SaveSupportForDuplicateOrUnsupportedNumberMessage(bool duplicateNumber)
{
    Busy("Sending your phone number to support...");
    const QString n = m_phoneNumber;
    const QString e = m_email;
    QString body;
    if (duplicateNumber)
        body = "Automatic Message: My phone number [+1" + n
               + "] already exists in your system. I tried to sign up for "
                 "coaching, but was told I cannot use this phone number to do so. Please help me resolve this issue. "
                 "Response email is ["
               + e + "].";
    else if (m_notServed)
        body = "Automatic Message: My phone number [" + n
               + "] is not supported by your system at the moment. Please "
                 "contact me in future if any changes occur that allows you to support countries outside of the US/CA. "
                 "Response email is ["
               + e + "].";
    else
        body = "Automatic Message: I have not received a confirmation text message at my provided phone number [+1" + n
               + "]. I tried to sign up for coaching, but cannot complete the final verification step. Please help me "
                 "resolve this issue. Response email is ["
               + e + "].";
    co_await m_sender->Send(std::make_shared<SupportMessage>(e, body));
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
    return "We sent a text to " + PhoneDisplayText() + R"( please reply "CONFIRM" to complete sign up.)";
}

void CoachingSignUpScreen::VerificationSetUp()
{
    User().SetConfirmedPhoneNumber(true);
    StopWork();
    ResendTimer();
}

Routine CoachingSignUpScreen::ResendTimer()
{
    const DateTime end = User().LastSentVerificationTime().AddSeconds(ResendSeconds);
    while (DateTime::UtcNow() < end) {
        m_resendFill = std::clamp((end - DateTime::UtcNow()).TotalSeconds() / ResendSeconds, 0.0, 1.0);
        emit changed();
        co_await Seconds(0.25);
    }
    m_resendFill = 0;
    emit changed();
}

void CoachingSignUpScreen::UnsupportedVerificationTapped()
{
    m_duplicate = m_notServed = false;
    MoveToNextScreen(Support);
}

void CoachingSignUpScreen::ResendVerificationTapped()
{
    const auto profile = Profile();
    if (!profile || !ResendUsable())
        return;
    StopWork();
    if (!ConnectionMonitor::IsOnline()) {
        Manager()->ShowMessage("The text could not be sent again, please check your connection and try again.", "OK",
                               "NO CONNECTION");
        return;
    }
    Busy("Resending verification text...");
    m_resendFill = 1;
    emit changed();
    profile->RefreshDataFromServer({this, [this](const RecordPtr&, bool) { Resend(); }});
}

Routine CoachingSignUpScreen::Resend()
{
    const auto profile = Profile();
    if (profile) {
        profile->SetVerifyingPhone(false);
        profile->SetDirty(true);
        co_await NextFrame();
        if (profile->Syncing())
            co_await Server::UntilSynced(profile, SendSeconds);
    }
    SetIsLoading(false);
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
    if (!profile || profile->VerifyingPhone() || User().VerifiedPhoneNumber().isEmpty())
        return;
    UIManager* manager = Manager();
    StopWork();
    PopToDefault();
    auto* coach = manager->Push<CoachingDisplayWindow>();
    coach->OpenWithQuestionnaire = true;
}

void CoachingSignUpScreen::OnApplicationPause(bool paused)
{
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
    profile->RefreshDataFromServer({this, [profileBack](const RecordPtr&, bool) { profileBack.Resolve(true); }});
    const Promise<bool> userBack;
    if (FitnessUser::Instance)
        FitnessUser::Instance->Refresh({this, [userBack](bool, const QString&) { userBack.Resolve(true); }});
    else
        userBack.Resolve(true);
    co_await profileBack;
    co_await userBack;
    CheckForVerifiedPhone();
}
