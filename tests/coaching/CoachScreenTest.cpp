/*
 * Tests the coaching screen against a test server, with a proxy in between that can hold back,
 * answer or record requests. The fixture signs a user up, plays the staff's part through direct
 * server calls, and opens the screen on the toolbar's stack. The tests then call the screen's
 * handlers, or tap its controls in a window, and wait for the dialogs and views that follow.
 * Profile and message managers are shared instances, so the tests compare what they hold with what
 * the screen shows and what reached the server. The phone number patterns are checked first,
 * without any of this.
 */
#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "backend/rest/ParseConnection.h"
#include "base/Files.h"
#include "base/Json.h"
#include "coaching/coach/CoachingDisplayWindow.h"
#include "coaching/records/CoachingManagers.h"
#include "coaching/records/CoachingPhone.h"
#include "driver/fixtures/DietSandbox.h"
#include "engine/FrameLoop.h"
#include "support/FaultyProxy.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/StringPopup.h"

namespace {

using View = CoachingDisplayWindow::View;

TEST(CoachingPhone, NumbersAreShownInTheirPatternsAndOddOnesAsTheyAre)
{
    // Only a complete +1 number with ten digits after it is rearranged. One that is too short, or
    // that lacks the +1, comes back untouched.
    const std::vector<std::pair<QString, QString>> coach = {
        {"+15557654321", "+1 (555) 765 - 4321"},
        {"+1555", "+1555"},
        {"+155576543", "+155576543"},
        {"5557654321", "5557654321"},
        {"", ""},
    };
    for (const auto& [number, shown] : coach)
        EXPECT_EQ(CoachingPhone::CoachNumberFormatter(number), shown) << number.toStdString();
    // The pattern goes by the number of digits: ten get the area code in brackets, four or seven
    // get a hyphen after the third, and three stay as they are.
    const std::vector<std::pair<QString, QString>> typed = {
        {"5551234567", "(555) 123-4567"}, {"5551234", "555-1234"}, {"5551", "555-1"}, {"555", "555"}};
    for (const auto& [digits, shown] : typed)
        EXPECT_EQ(CoachingPhone::PhoneDisplayFormatter(digits), shown) << digits.toStdString();
    EXPECT_EQ(CoachingPhone::ReplyResult(R"({"result":"ok"})"), "ok");
    // Empty text, text that is not JSON, an object without "result" and an array all count as no
    // answer, which nullopt keeps apart from an answer.
    for (const char* odd : {"", "nonsense", R"({"error":"x"})", R"(["ok"])"})
        EXPECT_EQ(CoachingPhone::ReplyResult(odd), std::nullopt) << odd;
}

// Sets up a signed-up user, a coach and the open screen, with the app's server traffic led through
// the proxy. Each test gets a new fixture, so a request spoiled in one does not carry over into
// the next.
class CoachScreen : public DietSandbox {
protected:
    // The proxy is a member, so it already exists when this body runs. The address has to be in
    // place before StartDietOnline uses it.
    CoachScreen() { m_serverUrl = m_proxy.Url(); }

    /// A signed-up user whose profile is on the server.
    void SignedUp()
    {
        StartDietOnline();
        auto profile = std::make_shared<UserCoachingProfile>();
        profile->SetUserProvidedPhoneNumber("+15551234567");
        UserCoachingProfileManager::Instance->AddObject(profile);
        // Marks the profile for upload. The wait below ends once it is registered, and the later
        // steps need that, as they address it by its server ID.
        profile->SetDirty(true);
        ASSERT_TRUE(RunUntil([profile] { return profile->Registered(); }, 30));
    }

    static CoachingDisplayWindow& Open(bool questionnaire = false, const QString& questions = {})
    {
        auto* screen = Toolbar::Instance->Push<CoachingDisplayWindow>();
        // Set between the push and the first frames, so that the screen finds its questions when
        // it starts to run.
        screen->OpenWithQuestionnaire = questionnaire;
        screen->QuestionsText = questions;
        StepFrames(2);
        return *screen;
    }
    // Looks the screen up at each call, so it is also found while a dialog lies on top of it. It
    // must be on the stack, as the result is dereferenced at once.
    static CoachingDisplayWindow& Screen() { return *Toolbar::Instance->FindOnStack<CoachingDisplayWindow>(); }
    static QString TopTitle()
    {
        // Gives an empty title when something other than a popup is on top, so AwaitDialog can go
        // on asking until the dialog comes.
        auto* popup = qobject_cast<Popup*>(Toolbar::Instance->CurrentState());
        return popup ? popup->Title() : QString();
    }
    static void Answer(int button)
    {
        // Buttons are numbered from 1. The two frames let the popup close and its consequence run
        // before the next check.
        Top<Popup>().ButtonPressed(button);
        StepFrames(2);
    }
    static void AwaitDialog(const QString& title)
    {
        // Throws instead of noting a failure, because the steps after it press buttons on whatever
        // is on top.
        if (!RunUntil([&] { return TopTitle() == title; }, 30))
            throw DriveError("No dialog titled " + title + ", on top is " + TopTitle());
    }

    /// Staff's assignment, through the master key.
    static void AssignCoach(const QString& name, const QString& number)
    {
        const auto profile = UserCoachingProfileManager::Instance->UserProfile;
        // Staff assign a coach to a profile the server holds; an upload still running would keep the device's copy.
        ASSERT_TRUE(RunUntil([profile] { return !profile->Syncing() && !profile->ServerID().isEmpty(); }, 30));
        ASSERT_TRUE(RunUntilIdle(30));
        // The reply carries the new coach's ID, which the next call writes into the user's profile
        // together with the number.
        const Json coach = Master("POST", "classes/CoachProfile", {{"Name", name.toStdString()}});
        Master("PUT", "classes/UserCoachingProfile/" + profile->ServerID(),
               {{"AssignedCoachID", coach.value("objectId", "")}, {"CoachPhoneNumber", number.toStdString()}});
        // The change was made on the server behind the app's back, so the device has to fetch it.
        profile->RefreshDataFromServer();
        ASSERT_TRUE(RunUntil([profile] { return !profile->Syncing(); }, 30));
    }

    static Json Master(const QByteArray& method, const QString& path, const Json& body)
    {
        HttpRequest request;
        request.Method = method;
        request.Url = path;
        request.Headers.Set("X-Parse-Application-Id", "kindora");
        // The key is read from the test server's folder and trimmed, since a line end from the
        // file would not belong in a header.
        request.Headers.Set("X-Parse-Master-Key", Files::Read(TestServerFolder() + "/master-key").value().trimmed());
        request.Headers.Set("Content-Type", "application/json");
        // A null body means that none is sent, as for a GET.
        if (!body.is_null())
            request.Body = QByteArray::fromStdString(body.dump());
        const ResponsePromise sent = ParseConnection::Send(request);
        EXPECT_TRUE(RunUntil([&] { return sent.IsCompleted(); }, 30));
        // A request that failed or never ended gives an empty object, so callers read it with
        // defaults and do not stop on a missing field.
        return sent.IsCompleted() && !sent.IsFaulted() ? sent.Result().Body() : Json::object();
    }

    // The texts the device's manager holds, which is not the same as what the server has: a
    // message can be sent without passing through it.
    static std::vector<QString> ThreadTexts()
    {
        std::vector<QString> texts;
        for (const auto& message : CoachingMessageManager::Instance->GetAll())
            texts.push_back(message->MessageBody());
        return texts;
    }

    FaultyProxy m_proxy;
};

TEST_F(CoachScreen, ShowsTheAssignedCoachAndSendsFeedbackAndACoachChange)
{
    SignedUp();
    AssignCoach("Cora Coach", "+15557654321");
    Open();
    const auto named = [] { return Screen().CoachName() == "Cora Coach"; };
    // Every return to the main view asks again, as when a busy server let the first question go unanswered.
    if (!RunUntil(named, 15))
        Screen().BackToMain();
    ASSERT_TRUE(RunUntil(named, 30));
    EXPECT_EQ(Screen().CoachNumberText(), "+1 (555) 765 - 4321");

    Screen().UserTappedLeaveFeedback();
    EXPECT_EQ(Screen().CurrentView(), View::Feedback);
    // With nothing typed there is nothing to submit.
    EXPECT_FALSE(Screen().SubmitFeedbackUsable());
    Screen().SetFeedbackInput("  Cora is great  ");
    Screen().SubmitCoachFeedback();
    AwaitDialog("FEEDBACK SENT");
    Answer(1);
    EXPECT_EQ(Screen().CurrentView(), View::Main);

    Screen().UserTappedChangeCoachRequest();
    AwaitDialog("REQUEST NEW COACH?");
    // Button 2 is the one that goes ahead with the request; button 1 just closes the notice that
    // follows.
    Answer(2);
    AwaitDialog("REQUEST SENT");
    Answer(1);
    // The change request is a message in the coaching thread, whereas the feedback sent before it
    // leaves no entry there.
    EXPECT_EQ(ThreadTexts(), std::vector<QString>({"REQUEST COACH CHANGE"}));
    EXPECT_FALSE(Screen().IsLoading());
}

TEST_F(CoachScreen, WhatFailsToSendStaysTypedAndNothingWaitsForEver)
{
    SignedUp();
    Open();
    // Set after signing up and opening, which need their own calls answered. From here on, posts
    // to the server's classes get no reply.
    m_proxy.Spoil(FaultyProxy::Hang, "POST", "classes/");
    Screen().UserTappedLeaveFeedback();
    Screen().SetFeedbackInput("Hello?");
    Screen().SubmitCoachFeedback();
    EXPECT_TRUE(Screen().IsLoading());
    // Resuming ends what ran, and its busy state.
    FrameLoop::Instance().SetPaused(true);
    FrameLoop::Instance().SetPaused(false);
    StepFrames(2);
    EXPECT_FALSE(Screen().IsLoading());
    // An interrupted send returns to the main view, unlike one that runs out of time, which stays
    // on the form.
    EXPECT_EQ(Screen().CurrentView(), View::Main);

    Screen().UserTappedLeaveFeedback();
    Screen().SetFeedbackInput("Hello again");
    Screen().SubmitCoachFeedback();
    // One second past the limit for sending, so that the screen gives up by itself.
    PassTime(CoachingDisplayWindow::SendSeconds + 1);
    AwaitDialog("FAILED TO SEND");
    Answer(1);
    EXPECT_EQ(Screen().CurrentView(), View::Feedback);
    // The user must not have to type the text again after a failure.
    EXPECT_EQ(Screen().FeedbackInput(), "Hello again");

    Screen().BackToMain();
    // The phone views leave the title as it was.
    const QString mainTitle = Screen().TitleText();
    Screen().UserTappedChangePhoneNumber();
    EXPECT_EQ(Screen().CurrentView(), View::NewNumber);
    EXPECT_EQ(Screen().TitleText(), mainTitle);
    Screen().PhoneNumberUpdateBackTapped();
    EXPECT_EQ(Screen().CurrentView(), View::Main);

    Screen().SetFeedbackInput("Someone nearer, please");
    Screen().UserTappedChangeCoachRequest();
    Answer(2);
    // Held in an optional so that the capture can be ended by hand before the proxy lets go of
    // what it holds.
    std::optional<LogCapture> log(std::in_place);
    // Clears the record of requests, so that the question about the coach found below was asked
    // after this moment.
    m_proxy.Forget();
    PassTime(CoachingDisplayWindow::SendSeconds + 1);
    AwaitDialog("FAILED TO SEND");
    Answer(1);
    EXPECT_EQ(Screen().FeedbackInput(), "Someone nearer, please");
    // The unsent message must leave the manager as well, or it would still go out after the user
    // was told that it failed.
    EXPECT_EQ(CoachingMessageManager::Instance->GetMessageCount(), 0) << "the next load must not send it";
    // Asked while the network fails, the question about the coach ends unanswered; it was asked all the same.
    EXPECT_TRUE(!m_proxy.Seen("POST", "functions/GetCoachName").isEmpty()
                || log->Contains("No Coach Name found that is associated with this user."))
        << "a failed change asks for the coach again";
    log.reset();
    // Lets go of the requests that were held back, now that the checks are done.
    m_proxy.Release();
}

TEST_F(CoachScreen, TheQuestionnaireAsksEachQuestionInTurnAndSendsEveryRow)
{
    SignedUp();
    // The bar separates the questions. The two in a row make an empty third question, which keeps
    // its row and its number.
    Open(true, "Your goal?|Your weak spot?||Anything else?");
    AwaitDialog("Coaching Sign-Up");
    Answer(1);
    AwaitDialog("Sign-Up Survey");
    // Button 2 starts the questions, and the popup for the first one opens on top.
    Answer(2);
    ASSERT_EQ(Screen().QuestionRows().size(), 4);
    EXPECT_EQ(Screen().QuestionRows()[2]->QuestionText(), "3. ");
    Top<StringPopup>().SetText("Lose 10 lbs");
    Top<StringPopup>().ButtonPressed(1);
    StepFrames(2);
    EXPECT_EQ(Top<StringPopup>().Title(), "Question #2");
    // Cancelling the second question must not bring up the third; the answer already given stays
    // in its row.
    Top<StringPopup>().KeyboardStatusChanged(StringPopup::KeyboardStatus::Canceled);
    StepFrames(2);
    EXPECT_EQ(qobject_cast<StringPopup*>(Toolbar::Instance->CurrentState()), nullptr) << "a cancel ends the chain";

    Screen().ConfirmAndSendQuestionsToCoach();
    AwaitDialog("Survey Sent");
    Answer(1);
    EXPECT_TRUE(UserCoachingProfileManager::Instance->UserProfile->SignUpSurveyAnswered());
    // The survey is sent without going through the manager, so its text has to be looked up on the
    // server below.
    ASSERT_EQ(ThreadTexts().size(), 0u) << "sent past the thread's manager";
    // Picks out the messages that belong to this user by a pointer to the user's own record.
    const Json where = {
        {"Owner",
         {{"__type", "Pointer"}, {"className", "_User"}, {"objectId", FitnessUser::ServerID().toStdString()}}}};
    // The condition is JSON inside a web address, so its quotes and braces have to be encoded.
    const auto sent =
        Master("GET", "classes/CoachingMessage?where=" + QUrl::toPercentEncoding(QString::fromStdString(where.dump())),
               nullptr);
    ASSERT_EQ(sent.value("results", Json::array()).size(), 1u) << sent.dump();
    // Rows without an answer are sent too, even the empty third question. The missing space after
    // the last "A:" shows that the text's end is trimmed, while the ones in the middle keep
    // theirs.
    EXPECT_EQ(sent["results"][0].value("MessageBody", ""),
              "USER FILLED OUT POST-SIGNUP QUESTIONNAIRE\n\nQ: Your goal?\nA: Lose 10 lbs\n\nQ: Your weak spot?\nA: "
              "\n\nQ: \nA: \n\nQ: Anything else?\nA:");
}

TEST_F(CoachScreen, ANewNumberIsCheckedAndTheUserToldToConfirmIt)
{
    SignedUp();
    Open();
    Screen().UserTappedChangePhoneNumber();
    EXPECT_EQ(Screen().CountryText(), "UNITED STATES");
    // Six digits are too few for the button, ten are enough.
    Screen().TappedChangePhoneNumberInput("555123");
    EXPECT_FALSE(Screen().SubmitPhoneUsable());
    Screen().TappedChangePhoneNumberInput("5559876543");
    EXPECT_TRUE(Screen().SubmitPhoneUsable());
    Screen().UserEnteredNewPhoneNumber();
    // The view changes only after the number has been checked, so the test waits for it instead of
    // looking at once.
    ASSERT_TRUE(RunUntil([] { return Screen().CurrentView() == View::Verification; }, 30));
    EXPECT_EQ(Screen().VerificationText(), "You should have received a text message from us to (555) 987-6543, please "
                                           "reply 'CONFIRM' to the message.");
    // Stored with +1 and bare digits, though the text above shows the same number in its typed
    // pattern.
    EXPECT_EQ(UserCoachingProfileManager::Instance->UserProfile->UserProvidedPhoneNumber(), "+15559876543");

    Screen().PhoneNumberUpdateBackTapped();
    Screen().TappedChangePhoneNumberInput("5551234");
    // Calls the handler directly, so the seven digits are judged by the check behind the button
    // and must end in the dialog.
    Screen().UserEnteredNewPhoneNumber();
    AwaitDialog("INVALID NUMBER");
    // Just the beginning of the message is held fast, so what follows it may change.
    EXPECT_TRUE(Top<Popup>().Message().startsWith("This phone number is not supported at this time."));
}

TEST_F(CoachScreen, ATextBeyondTheDaysAllowanceIsRefusedInTheServersWords)
{
    SignedUp();
    // This test needs a real window, because it scrolls, taps and types instead of calling the
    // screen's handlers.
    Driver& app = OpenWindow();
    Open();
    const QByteArray refusal = "Too many verification texts today: try again tomorrow.";
    // The proxy answers the check itself with an error, so the refusal comes up without using up a
    // real allowance. Its text must reach the user word for word.
    m_proxy.Answer(400, R"({"code":155,"error":")" + refusal + R"("})", "POST", "functions/IsPhoneValid");
    app.Settle();
    app.ScrollTo("@UpdatePhoneNumberButton");
    app.Tap("@UpdatePhoneNumberButton");
    app.Tap("@UpdatePhoneNumberInput");
    app.Type("5559876543");
    app.Settle();
    // Stops here if the button is not usable, as the tap below would then do nothing and the wait
    // for the dialog would fail for a less clear reason.
    ASSERT_TRUE(Screen().SubmitPhoneUsable());
    app.Tap("@SubmitPhoneUpdateButton");
    AwaitDialog("NO TEXT SENT");
    app.See(QString::fromUtf8(refusal));
    Answer(1);
    EXPECT_EQ(Screen().CurrentView(), View::NewNumber) << "the number stays typed, to try again";
    // Still the number from signing up: a refused one must not replace it on the profile.
    EXPECT_EQ(UserCoachingProfileManager::Instance->UserProfile->UserProvidedPhoneNumber(), "+15551234567");
}

} // namespace
