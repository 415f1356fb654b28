/*
 * Runs the coaching sign-up in the app, from the grid's coaching button to the coach's screen or
 * the support request. Most tests call the wizard directly, while those about controls tap and
 * type in a real window. Reaching the phone step takes a complete profile and the accepted
 * agreement, in that order. Verification then ends with a reply that the tests post to the server
 * in the user's place. Online tests draw a random number to verify, and two of them put a proxy in
 * front of the server to have it refuse a text.
 */
#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "backend/rest/ParseConnection.h"
#include "base/Files.h"
#include "base/Json.h"
#include "coaching/coach/CoachingDisplayWindow.h"
#include "coaching/records/CoachingManagers.h"
#include "coaching/signup/CoachingSignUpScreen.h"
#include "coaching/signup/SignUpSteps.h"
#include "driver/fixtures/DietSandbox.h"
#include "engine/FrameLoop.h"
#include "foodgrid/FoodGrid.h"
#include "model/user/LocalUser.h"
#include "support/FaultyProxy.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/ListSelectionPopup.h"
#include "ui/dialogs/numbers/HeightPopup.h"

#include <QRandomGenerator>

namespace {

// Finds the wizard on the toolbar's stack on each use, because closing and reopening makes the
// earlier reference useless and a dialog may lie on top of it.
class SignUp : public DietSandbox {
protected:
    static CoachingSignUpScreen& Wizard()
    {
        auto* screen = Toolbar::Instance->FindOnStack<CoachingSignUpScreen>();
        if (!screen)
            throw DriveError("The sign-up is not open");
        return *screen;
    }
    static QString TopTitle()
    {
        // Gives an empty title while something other than a popup is on top, so it can be polled
        // until the expected dialog comes up.
        auto* popup = qobject_cast<Popup*>(Toolbar::Instance->CurrentState());
        return popup ? popup->Title() : QString();
    }

    /// Opens it from the grid's coaching button, as a user without a verified number.
    static CoachingSignUpScreen& Open()
    {
        Toolbar::Instance->FindOnStack<FoodGrid>()->TappedCoaching();
        StepFrames(2);
        return Wizard();
    }

    /// Through the first two steps with a complete profile.
    static void ToPhoneStep()
    {
        LocalUser& user = *LocalUser::Instance;
        // Both weights have to be above 10 pounds for the first step to be complete.
        user.SetCurrentWeightInLbs(180);
        user.SetGoalWeightInLbs(160);
        Open();
        Wizard().AboutStep()->SetName("Ann");
        // Choosing the sex fills in the pronouns as well, which the next line checks.
        Wizard().UserGenderUpdate("Female");
        EXPECT_EQ(Wizard().AboutStep()->Pronouns(), "She/Her/Hers");
        ASSERT_TRUE(Wizard().AboutStep()->Complete());
        Wizard().MoveToNextScreen(CoachingSignUpScreen::Disclaimer);
        // Tried too early on purpose: the wizard has to stay on the disclaimer until the agreement
        // is given.
        Wizard().MoveToNextScreen(CoachingSignUpScreen::PhoneNumberInput);
        EXPECT_EQ(Wizard().Step(), CoachingSignUpScreen::Disclaimer) << "not without the agreement";
        Wizard().DisclaimerAgreementUpdate();
        Wizard().MoveToNextScreen(CoachingSignUpScreen::PhoneNumberInput);
        ASSERT_EQ(Wizard().Step(), CoachingSignUpScreen::PhoneNumberInput);
        // The phone step loads the coaching profile, and the tests that follow need it to be
        // there.
        ASSERT_TRUE(RunUntil([] { return !Wizard().IsLoading(); }, 30));
        ASSERT_TRUE(UserCoachingProfileManager::Instance->UserProfile);
    }

    // Ten digits: 555 and a number from 1000000 to 9999998, which has seven digits as it can't
    // start with a zero. A random one is unlikely to be taken already on the test server, where a
    // number in use leads to support instead of verification.
    static QString FreshDigits()
    {
        return "555" + QString::number(QRandomGenerator::global()->bounded(1000000, 9999999));
    }

    // Plays the user's text reply by calling the server function that receives it, with staff
    // rights. The numbers it verified come back under "result"; a failed call gives an empty
    // object, which the caller sees as none verified.
    static Json ConfirmAsStaff(const QString& number)
    {
        HttpRequest request;
        request.Method = "POST";
        request.Url = "functions/CoachingTextReceived";
        request.Headers.Set("X-Parse-Application-Id", "kindora");
        request.Headers.Set("X-Parse-Master-Key", Files::Read(TestServerFolder() + "/master-key").value().trimmed());
        request.Headers.Set("Content-Type", "application/json");
        request.Body = QByteArray::fromStdString(Json{{"from", number.toStdString()}, {"body", "CONFIRM"}}.dump());
        const ResponsePromise sent = ParseConnection::Send(request);
        EXPECT_TRUE(RunUntil([&] { return sent.IsCompleted(); }, 30));
        return sent.IsCompleted() && !sent.IsFaulted() ? sent.Result().Body() : Json::object();
    }
};

// Goes through the real controls: the Continue button can't be tapped before the agreement, and
// the switch has to follow a tap as well as the keyboard.
TEST_F(SignUp, TheAgreementSwitchTakesATapAndTheKeysAndLetsTheUserOn)
{
    Driver& app = OpenDiet();
    LocalUser::Instance->SetCurrentWeightInLbs(180);
    LocalUser::Instance->SetGoalWeightInLbs(160);
    Open();
    Wizard().AboutStep()->SetName("Ann");
    Wizard().UserGenderUpdate("Female");
    app.Settle();
    app.Tap("Continue");
    ASSERT_EQ(Wizard().Step(), CoachingSignUpScreen::Disclaimer);
    EXPECT_FALSE(app.Reach("@DisclaimerAgreement")->property("on").toBool());
    EXPECT_THROW(app.Tap("@DisclaimerContinueButton"), DriveError) << "not without the agreement";

    app.ScrollTo("@DisclaimerAgreement");
    app.Tap("@DisclaimerAgreement");
    EXPECT_TRUE(Wizard().DisclaimerAccepted());
    EXPECT_TRUE(app.Reach("@DisclaimerAgreement")->property("on").toBool());
    // The tap has switched it on, so Space turns it off and Enter turns it on again, which leaves
    // it accepted for the Continue button below.
    for (const char* key : {"Space", "Enter"}) {
        app.Key(key);
        EXPECT_EQ(Wizard().DisclaimerAccepted(), QString(key) == "Enter") << key;
    }
    app.Tap("@DisclaimerContinueButton");
    EXPECT_EQ(Wizard().Step(), CoachingSignUpScreen::PhoneNumberInput);
}

TEST_F(SignUp, ANumberConfirmedByReplyOpensTheCoachScreenWithTheQuestionnaire)
{
    StartDietOnline();
    ToPhoneStep();
    const QString digits = FreshDigits();
    // Eight of the ten digits are too few to go on with.
    Wizard().PhoneStep()->SetPhoneNumber(digits.left(8));
    EXPECT_FALSE(Wizard().PhoneStep()->ContinueUsable());
    Wizard().PhoneStep()->SetPhoneNumber(digits);
    Wizard().SaveTextSignUpAndMoveToConfirmationScreen();
    ASSERT_TRUE(RunUntil([] { return Wizard().Step() == CoachingSignUpScreen::Verification; }, 30));
    EXPECT_FALSE(Wizard().ResendUsable()) << "for a minute";
    // One second past the waiting time, so the check doesn't sit on its very edge.
    PassTime(CoachingSignUpScreen::ResendSeconds + 1);
    EXPECT_TRUE(Wizard().ResendUsable());

    // Reopened, it names the number given, not yet verified, and waits on the last step.
    Wizard().TappedBackButton();
    StepFrames(2);
    Open();
    EXPECT_EQ(Wizard().Step(), CoachingSignUpScreen::Verification);
    EXPECT_EQ(Wizard().PhoneStep()->PhoneNumber(), digits);

    // The server knows the number with its country code, so "+1" is put before the digits. Exactly
    // one user may be verified by the reply.
    ASSERT_EQ(ConfirmAsStaff("+1" + digits).value("result", Json::object()).value("verified", Json::array()).size(),
              1u);
    // One return to the app is enough.
    FrameLoop::Instance().SetPaused(true);
    // Pausing and resuming stands for leaving the app and coming back, which is when the wizard
    // looks whether the number has been verified.
    FrameLoop::Instance().SetPaused(false);
    ASSERT_TRUE(RunUntil([] { return Toolbar::Instance->FindOnStack<CoachingDisplayWindow>() != nullptr; }, 30));
    // The coach's screen takes the place of the sign-up, so going back can't lead into a finished
    // wizard.
    EXPECT_EQ(Toolbar::Instance->FindOnStack<CoachingSignUpScreen>(), nullptr);
    EXPECT_TRUE(Toolbar::Instance->FindOnStack<CoachingDisplayWindow>()->OpenWithQuestionnaire);
}

TEST_F(SignUp, ANumberOfACountryNotServedIsSentToSupportOnlyWithAnAddress)
{
    StartDietOnline();
    ToPhoneStep();
    Wizard().PhoneStep()->SetPhoneNumber("4420123456");
    Wizard().CountryIDTapped();
    StepFrames(2);
    // The third entry, counted from 0, is the choice for a country that isn't served, and it leads
    // straight to support without a check of the number.
    Top<ListSelectionPopup>().ChangeSelection(2);
    Top<ListSelectionPopup>().Submit();
    StepFrames(2);
    ASSERT_EQ(Wizard().Step(), CoachingSignUpScreen::Support);
    EXPECT_TRUE(Wizard().SupportStep()->IsContinueShown()) << "without an address too";
    // With an address given, closing sends the request; the thank-you dialog confirms it, and
    // dismissing that closes the sign-up.
    Wizard().SupportStep()->SetEmail("ann@example.org");
    Wizard().CloseUnsupportedNumber();
    ASSERT_TRUE(RunUntil([] { return TopTitle() == "THANK YOU"; }, 30));
    EXPECT_EQ(Top<Popup>().Message(),
              "Thank you, your phone number has been sent to our support team, and we will be in touch shortly.");
    Top<Popup>().ButtonPressed(1);
    StepFrames(2);
    EXPECT_EQ(Toolbar::Instance->FindOnStack<CoachingSignUpScreen>(), nullptr);
}

// Two rules are kept apart here: a weight has to be above 10 for the step to be complete, but it
// is marked as missing only below 1. A goal of 5 or 10 therefore blocks the button without being
// marked.
TEST_F(SignUp, TheContinueButtonWantsANameASexAndWeightsAboveTen)
{
    StartDiet();
    LocalUser& user = *LocalUser::Instance;
    // Exactly 10 is not enough, while the 10.5 set further down is.
    user.SetCurrentWeightInLbs(10);
    user.SetGoalWeightInLbs(10);
    Open();
    Wizard().AboutStep()->SetName("Ann");
    Wizard().UserGenderUpdate("Male");
    EXPECT_FALSE(Wizard().AboutStep()->Complete());
    Wizard().AboutStep()->SetWeight(10.5f);
    EXPECT_TRUE(Wizard().AboutStep()->Complete());
    Wizard().AboutStep()->SetGoalWeight(5);
    EXPECT_FALSE(Wizard().AboutStep()->Complete());
    EXPECT_FALSE(Wizard().AboutStep()->GoalMissing()) << "red only below 1 pound";
    Wizard().AboutStep()->SetName("");
    EXPECT_TRUE(Wizard().AboutStep()->NameMissing());
    Wizard().AboutStep()->SetName("Ann");
    Wizard().AboutStep()->SetGoalWeight(10);
    EXPECT_FALSE(Wizard().AboutStep()->NameMissing() || Wizard().AboutStep()->GoalMissing()
                 || Wizard().AboutStep()->GenderMissing())
        << "frames are recoloured on every check";
    Wizard().TappedBackButton();
    StepFrames(2);
    EXPECT_EQ(Toolbar::Instance->FindOnStack<CoachingSignUpScreen>(), nullptr);
}

// The step is not loaded again between the changes, so its text has to follow the user's settings
// by itself.
TEST_F(SignUp, ABirthdateChangedElsewhereIsShownAtOnce)
{
    StartDiet();
    LocalUser& user = *LocalUser::Instance;
    user.SetBirthMonth(3);
    user.SetBirthYear(1984);
    Open();
    EXPECT_EQ(Wizard().AboutStep()->BirthText(), "3 / 1984");
    user.SetBirthMonth(11);
    EXPECT_EQ(Wizard().AboutStep()->BirthText(), "11 / 1984");
    user.SetBirthYear(1979);
    EXPECT_EQ(Wizard().AboutStep()->BirthText(), "11 / 1979");
}

TEST_F(SignUp, TheHeightReadsAsTheUserSetsItInEitherUnit)
{
    StartDiet();
    LocalUser& user = *LocalUser::Instance;
    user.SetHeightInInches(68);
    user.SetUsesMetric(true);
    Open();
    // 68 inches times 2.54 is 172.72, shown as 173.
    EXPECT_EQ(Wizard().AboutStep()->HeightText(), "173 CM");
    // The step takes inches even when it shows centimetres: 70 times 2.54 is 177.8, shown as 178,
    // and 70 is also 5 feet of 12 inches and 10 more.
    Wizard().AboutStep()->SetHeight(70);
    EXPECT_EQ(Wizard().AboutStep()->HeightText(), "178 CM") << "no second unit after the number";
    user.SetUsesMetric(false);
    EXPECT_EQ(Wizard().AboutStep()->HeightText(), "5' 10\"");
}

TEST_F(SignUp, TheHeightIsAskedInFeetAndInches)
{
    StartDiet();
    LocalUser::Instance->SetHeightInInches(65);
    Driver& app = OpenWindow();
    Open();
    app.ScrollTo("@UserHeightInput");
    app.Tap("@UserHeightInput");
    // The cast gives null for any other dialog, so this tells the feet and inches dialog from a
    // plain number one. 65 inches fill it with 5 and 5.
    auto* popup = qobject_cast<HeightPopup*>(Toolbar::Instance->CurrentState());
    ASSERT_TRUE(popup) << "a plain number dialog asks for inches";
    EXPECT_EQ(popup->FeetInput, "5");
    EXPECT_EQ(popup->InchesInput, "5");
    app.Tap("Inches");
    // Selects the old value so that typing replaces it; otherwise the 11 would join the 5 already
    // there.
    app.Key("Ctrl+A");
    app.Type("11");
    app.Tap("Done");
    // 5 feet times 12 plus 11 inches make 71.
    EXPECT_EQ(LocalUser::Instance->HeightInInches(), 71);
    app.See("5' 11\"");
}

TEST_F(SignUp, ATextBeyondTheDaysAllowanceIsRefusedInTheServersWords)
{
    FaultyProxy proxy;
    // Has to come before the start, so that the app's requests go through the proxy.
    m_serverUrl = proxy.Url();
    StartDietOnline();
    Driver& app = OpenWindow();
    ToPhoneStep();
    const QByteArray refusal = "Too many verification texts today: try again tomorrow.";
    // Set after the phone step is reached and for this one function, so the way there still runs
    // against the real server. The proxy gives the answer itself, in the form of a server error
    // whose text the app has to show unchanged.
    proxy.Answer(400, R"({"code":155,"error":")" + refusal + R"("})", "POST", "functions/IsPhoneValid");
    app.ScrollTo("@PhoneNumberInput");
    app.Tap("@PhoneNumberInput");
    app.Type(FreshDigits());
    app.Settle();
    ASSERT_TRUE(Wizard().PhoneStep()->ContinueUsable());
    app.ScrollTo("@PhoneNumberContinueButton");
    app.Tap("@PhoneNumberContinueButton");
    ASSERT_TRUE(RunUntil([] { return TopTitle() == "NO TEXT SENT"; }, 30));
    app.See(QString::fromUtf8(refusal));
    EXPECT_EQ(Wizard().Step(), CoachingSignUpScreen::PhoneNumberInput) << "neither verifying nor sent to support";
}

// The first text goes out normally and the refusal is set up after it, so it is the resend that
// fails. The time of the last text must not move, as the waiting minute is counted from it and the
// button would be locked again for a text that never went out.
TEST_F(SignUp, AResendBeyondTheDaysAllowanceIsRefusedInTheServersWords)
{
    FaultyProxy proxy;
    m_serverUrl = proxy.Url();
    StartDietOnline();
    Driver& app = OpenWindow();
    ToPhoneStep();
    Wizard().PhoneStep()->SetPhoneNumber(FreshDigits());
    Wizard().SaveTextSignUpAndMoveToConfirmationScreen();
    ASSERT_TRUE(RunUntil([] { return Wizard().Step() == CoachingSignUpScreen::Verification; }, 30));
    PassTime(CoachingSignUpScreen::ResendSeconds + 1);
    // The minute's pass may have begun a check of the connection, during which the app counts itself offline.
    ASSERT_TRUE(RunUntil([] { return ConnectionMonitor::IsOnline(); }, 30));
    // Taken before the refused attempt, to compare with afterwards.
    const DateTime sent = LocalUser::Instance->LastSentVerificationTime();

    const QByteArray refusal = "Too many verification texts today: try again tomorrow.";
    proxy.Answer(400, R"({"code":155,"error":")" + refusal + R"("})", "POST", "functions/IsPhoneValid");
    app.ScrollTo("@ResendVerificationButton");
    app.Tap("@ResendVerificationButton");
    ASSERT_TRUE(RunUntil([] { return TopTitle() == "NO TEXT SENT"; }, 30));
    app.See(QString::fromUtf8(refusal));
    Top<Popup>().ButtonPressed(1);
    EXPECT_EQ(LocalUser::Instance->LastSentVerificationTime(), sent) << "no text is counted as sent";
    EXPECT_TRUE(Wizard().ResendUsable()) << "to try again later";
}

} // namespace
