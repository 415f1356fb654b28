/*
 * Drives the coaching thread through the running diet app, against a test server reached over a
 * proxy that can spoil chosen requests. The first tests check the text rules for wrapping and
 * trimming without the app. The rest start the app, open the thread through the toolbar, write
 * through the compose dialog or post as staff straight to the server, and then read the thread's
 * rows and the message records. Posts made while the thread is open are looked for after it is
 * closed and opened again. Frames have to be stepped for sends, loads and dialogs to move on, so
 * the helpers wait before they return.
 */
#include "backend/account/ConnectionMonitor.h"
#include "backend/account/FitnessUser.h"
#include "backend/records/Server.h"
#include "backend/rest/ParseConnection.h"
#include "base/AppInfo.h"
#include "base/Clock.h"
#include "base/Deployment.h"
#include "base/Files.h"
#include "base/Json.h"
#include "coaching/records/CoachingManagers.h"
#include "coaching/thread/CoachingMessageWindow.h"
#include "driver/fixtures/DietSandbox.h"
#include "support/FaultyProxy.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/StringPopup.h"

#include <QBuffer>
#include <QUuid>

namespace {

using Kind = MessageSystem::RowKind;

// With a limit of 25, "Hello there my good " takes 20 characters and "friend" would make 26, so
// the cut falls before that word and the space stays in front of the break. The text of exactly 25
// characters is left whole. The 26 letters have no space to cut at, so the break comes after the
// 26th and no empty line follows it.
TEST(MessageText, LinesAreCutAtWordsAndALongWordAfterTheLimitAndOne)
{
    struct Case {
        QString text;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"Hello there my good friend how are you", {"Hello there my good \n", "friend how are you"}},
        {"hi", {"hi"}},
        {"exactly twenty-five chars", {"exactly twenty-five chars"}},
        {"abcdefghijklmnopqrstuvwxyz", {"abcdefghijklmnopqrstuvwxyz\n"}},
        {"one\ntwo", {"one\n", "two"}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(MessageSystem::SplitIntoLines(test.text, 25), test.lines) << test.text.toStdString();
}

// Spaces go first and line breaks second, with no further round. " \n " becomes "\n" and then
// nothing, while " \n \n " becomes "\n \n" and then a single space, which stays.
TEST(MessageText, EachEndLosesItsSpacesAndThenItsLineBreaksOnce)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"   ", ""}, {"\n\n", ""}, {" \n ", ""}, {" \n \n ", " "}, {"  hello  ", "hello"},
    };
    for (const auto& [typed, sent] : cases)
        EXPECT_EQ(MessageSystem::TrimForSending(typed), sent) << typed.toStdString();
}

// Puts a proxy between the app and the test server, so that a test can fail, cut or count the
// requests of a send. Its helpers are static and find the window anew on each call, since
// reopening or relaunching replaces it.
class CoachingThread : public DietSandbox {
protected:
    // Members are built before the constructor's body runs, so the proxy already has its address
    // here, and the address is set before a test starts the app.
    CoachingThread() { m_serverUrl = m_proxy.Url(); }

    static CoachingMessageWindow& Open()
    {
        Toolbar::Instance->PushCoachMessaging();
        StepFrames(2);
        return Top<CoachingMessageWindow>();
    }
    /// The thread, under a dialog too.
    static MessageSystem& Thread()
    {
        auto* window = Toolbar::Instance->FindOnStack<CoachingMessageWindow>();
        // A reference is returned, so there is no null to hand back, and the exception ends the
        // test instead of letting it go on without a thread.
        if (!window)
            throw DriveError("The thread is not open");
        return *window->Thread();
    }

    /// The text rows and picture rows, in order, as "me: text", "coach: text" or "me: picture".
    static QStringList Shown()
    {
        // Rows of other kinds, such as the time rows, are left out, so expectations don't depend
        // on when a message was sent. The text is the row's own, with the line breaks that
        // wrapping put in.
        QStringList shown;
        for (const MessageSystem::Row& row : Thread().Rows()) {
            const QString who = row.fromUser ? "me: " : "coach: ";
            if (row.kind == Kind::Text)
                shown.append(who + row.text);
            else if (row.kind == Kind::Picture)
                shown.append(who + (row.placeholder ? "placeholder" : "picture"));
        }
        return shown;
    }

    /// Types into the multi-line dialog, which sends at once, and waits for the send to end.
    static void Write(const QString& text)
    {
        Thread().EnterNewMessageInfo();
        StepFrames(2);
        StringPopup& compose = Top<StringPopup>();
        EXPECT_EQ(compose.Title(), "Message Your Coach");
        // Two spaces count as no text, so Send has to stay unusable until something else is typed.
        compose.SetText("  ");
        EXPECT_FALSE(compose.CanFinish()) << "Send waits for a text";
        compose.SetText(text);
        EXPECT_EQ(compose.CanFinish(), !text.trimmed().isEmpty());
        compose.ButtonPressed(1);
        // A failed ASSERT leaves this helper but not the test that called it, so the caller's
        // later checks still run.
        ASSERT_TRUE(RunUntil([] { return !Thread().Sending(); }, 30));
        // Callers look for the failure dialog right after this returns, so it gets frames in which
        // to appear.
        StepFrames(2);
    }

    // Trimmed, because the key goes into a header, where a line end from the file would not
    // belong.
    static QString MasterKey() { return Files::Read(TestServerFolder() + "/master-key").value().trimmed(); }

    /// What staff post into the thread; a picture is a JPEG file, or the name of a file that the server lacks.
    static void PostAsCoach(const QString& text, const QImage& picture = {}, const QString& missingFile = {})
    {
        const std::string user = FitnessUser::ServerID().toStdString();
        Json body = Json::object();
        body["Owner"] = {{"__type", "Pointer"}, {"className", "_User"}, {"objectId", user}};
        // The record is made with the master key, so the user gets access by name; without this
        // entry the app could not read the message.
        body["ACL"][user] = {{"read", true}, {"write", true}};
        // A new id for each post keeps two posts with the same text apart.
        body["UniqueID"] = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        body["MessageBody"] = text.toStdString();
        body["SentByAgentID"] = "coach";
        body["Status"] = "Complete";
        if (!picture.isNull()) {
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "JPEG");
            // The file is uploaded before the record is made, because the record refers to it by
            // the name that the server gives back.
            const Json file = Send("POST", "files/message.jpg", jpeg, "image/jpeg");
            body["AttachedImage"] = {{"__type", "File"}, {"name", file.value("name", "")}};
        }
        // Comes after the upload, so a missing file's name would replace an uploaded picture's if
        // both were given.
        if (!missingFile.isEmpty())
            body["AttachedImage"] = {{"__type", "File"}, {"name", missingFile.toStdString()}};
        const Json created = Send("POST", "classes/CoachingMessage", QByteArray::fromStdString(body.dump()));
        ASSERT_TRUE(created.contains("objectId")) << created.dump();
    }

    // Sends a request with staff rights over the app's own connection and waits for the answer. A
    // request that fails or doesn't end in time yields an empty object, so callers look for a key
    // that a good answer has, such as "objectId".
    static Json Send(const QByteArray& method, const QString& path, const QByteArray& body,
                     const QByteArray& type = "application/json")
    {
        HttpRequest request;
        request.Method = method;
        request.Url = path;
        request.Headers.Set("X-Parse-Application-Id", "kindora");
        request.Headers.Set("X-Parse-Master-Key", MasterKey().toUtf8());
        request.Headers.Set("Content-Type", type);
        request.Body = body;
        const ResponsePromise sent = ParseConnection::Send(request);
        // Waiting has to run the frames, as the answer arrives through them. EXPECT is used
        // because ASSERT can't leave a function that returns a value.
        EXPECT_TRUE(RunUntil([&] { return sent.IsCompleted(); }, 30));
        return sent.IsCompleted() && !sent.IsFaulted() ? sent.Result().Body() : Json::object();
    }

    FaultyProxy m_proxy;
};

TEST_F(CoachingThread, MessagesGoBothWaysInOrderAndStayInOrderWhenReopened)
{
    StartDietOnline();
    Open();
    EXPECT_EQ(Shown(), QStringList());
    Write("Hello coach, how are you today");
    EXPECT_EQ(Shown(), QStringList({"me: Hello coach, how are you \ntoday"}));
    EXPECT_EQ(Thread().ComposeText(), "");

    PostAsCoach("Hi! Ask away.");
    PostAsCoach({}, QImage(QSize(400, 300), QImage::Format_RGB32));
    // The thread is closed and opened again so that it loads what the coach posted in the
    // meantime.
    Top<CoachingMessageWindow>().BackToMenu();
    StepFrames(2);
    Open();
    ASSERT_TRUE(RunUntil([] { return Shown().size() == 3; }, 30)) << Shown().join(" | ").toStdString();
    // The newest picture is fetched for its placeholder and shown in the same row.
    ASSERT_TRUE(RunUntil([] { return Shown().last() == "coach: picture"; }, 30));
    EXPECT_EQ(Shown().mid(0, 2), QStringList({"me: Hello coach, how are you \ntoday", "coach: Hi! Ask away."}));

    // After a restart the thread comes from the record files, where the message just sent keeps its place.
    Relaunch(true);
    Open();
    ASSERT_TRUE(RunUntil([] { return Top<CoachingMessageWindow>().UpdateChecked(); }, 30));
    // value() gives an empty string for a missing row, so a thread that came back empty fails here
    // and does not index past its end.
    EXPECT_EQ(Shown().value(0).left(8), "me: Hell");
    EXPECT_EQ(Shown().value(1), "coach: Hi! Ask away.");
    // Goes over the rows themselves, so the time rows that Shown leaves out are checked too.
    for (const MessageSystem::Row& row : Thread().Rows())
        EXPECT_GT(row.localDate.Year(), 2000);
}

// Both pictures name files that the server lacks, so neither fetch can succeed and a placeholder
// can be watched without racing a download.
TEST_F(CoachingThread, ANewerPictureGetsItsPlaceholderWhileTheFetchOfAnOlderOneWentNowhere)
{
    StartDietOnline();
    Driver& app = OpenWindow();
    const auto open = [&app] {
        app.Tap("Menu");
        app.ScrollTo("@CoachingButton");
        app.Tap("@CoachingButton");
    };
    // The newest picture's file is not on the server: its fetch fails and its placeholder stays.
    PostAsCoach({}, {}, "missing.jpg");
    open();
    ASSERT_TRUE(RunUntil([] { return Shown() == QStringList("coach: placeholder"); }, 30))
        << Shown().join(" | ").toStdString();

    // Opened again, the thread fetches that picture anew; the check for new messages then finds a newer picture,
    // still on its way, which takes the placeholder and the fetch.
    PostAsCoach({}, {}, "missing-too.jpg");
    app.Tap("@BackButton");
    open();
    // The newer picture becomes known through this check, so looking at the rows before it ends
    // could find just the older one.
    ASSERT_TRUE(RunUntil([] { return Top<CoachingMessageWindow>().UpdateChecked(); }, 30));
    const auto newestHasThePlaceholder = [] {
        const std::vector<MessageSystem::Row>& rows = Thread().Rows();
        return std::ranges::any_of(rows, [](const MessageSystem::Row& row) {
            // Of the two messages posted, number 1 is the newer. Looking for any placeholder would
            // also be satisfied by the older picture's.
            return row.kind == Kind::Picture && row.placeholder && row.messageNum == 1;
        });
    };
    EXPECT_TRUE(RunUntil(newestHasThePlaceholder, 5)) << Shown().join(" | ").toStdString();
}

TEST_F(CoachingThread, AFailedSendIsForgottenShownAsFailedAndKeepsWhatWasTyped)
{
    StartDietOnline();
    Open();
    // The fault is given no count, so it is lifted by hand before the second attempt.
    m_proxy.Spoil(FaultyProxy::ServerError, "POST", "classes/CoachingMessage");
    Write("Are you there?");
    EXPECT_EQ(Top<Popup>().Title(), "FAILED TO SEND");
    Top<Popup>().ButtonPressed(1);
    StepFrames(2);
    EXPECT_EQ(Thread().ComposeText(), "Are you there?");
    EXPECT_EQ(CoachingMessageManager::Instance->GetMessageCount(), 0) << "the next load must not send it";

    m_proxy.Spoil(FaultyProxy::Pass, "POST", "classes/CoachingMessage");
    // Sends what the compose field still holds, without opening the dialog again, so the text kept
    // after the failure is the text that arrives.
    Thread().SendMessageToGrid();
    ASSERT_TRUE(RunUntil([] { return !Thread().Sending(); }, 30));
    EXPECT_EQ(Shown(), QStringList({"me: Are you there?"}));
    // One record shows that the second attempt did not join a leftover of the first.
    EXPECT_EQ(CoachingMessageManager::Instance->GetMessageCount(), 1);
}

// Cutting the reply lets the server store the message while the app takes the send for failed. The
// first repeat after the restart has to count as that same message and the second as a new one,
// which makes two on the server; without that recognition there would be three. The restart shows
// that what is needed for this outlives the process.
TEST_F(CoachingThread, ASendWhoseAnswerWasLostAndIsRepeatedAfterARestartReachesTheCoachOnce)
{
    StartDietOnline();
    Open();
    m_proxy.Spoil(FaultyProxy::CutReply, "POST", "classes/CoachingMessage", 1);
    Write("Are you there?");
    EXPECT_EQ(Top<Popup>().Title(), "FAILED TO SEND");
    Top<Popup>().ButtonPressed(1);
    StepFrames(2);

    Relaunch(true);
    Open();
    Write("Are you there?");
    Write("Are you there?");
    const Json where = {
        {"Owner",
         {{"__type", "Pointer"}, {"className", "_User"}, {"objectId", FitnessUser::ServerID().toStdString()}}}};
    // The condition is JSON, whose braces and quotes have to be percent-encoded to travel in a
    // query.
    const Json sent = Send(
        "GET", "classes/CoachingMessage?where=" + QUrl::toPercentEncoding(QString::fromStdString(where.dump())), {});
    // The lost one and the one sent after it; a send that worked leaves nothing to repeat.
    EXPECT_EQ(sent.value("results", Json::array()).size(), 2u) << sent.dump();
}

TEST_F(CoachingThread, AFailedSendIsForgottenAsItFailsSoNothingSendsItBeforeThePersonIsTold)
{
    StartDietOnline();
    Open();
    m_proxy.Spoil(FaultyProxy::CutReply, "POST", "classes/CoachingMessage", 1);
    // Done by hand instead of with Write, which returns only once the send is over; the handler
    // below has to be in place while it is still running.
    Thread().EnterNewMessageInfo();
    StepFrames(2);
    Top<StringPopup>().SetText("Are you there?");
    Top<StringPopup>().ButtonPressed(1);
    ASSERT_TRUE(Thread().Sending());
    // What the manager does with the records that never reached the server when a load of the thread ends between the
    // failed upload and the frame on which the send hears of it.
    const auto sendUnsent = QObject::connect(Server::Instance, &Server::syncEnded, [] {
        for (const CoachingMessagePtr& message : CoachingMessageManager::Instance->GetAll()) {
            if (!message->Registered() && !message->Syncing())
                message->Register();
        }
    });
    // The result is kept and checked after the disconnect, because an ASSERT here would leave the
    // test with the handler still connected to the server object.
    const bool ended = RunUntil([] { return !Thread().Sending(); }, 30);
    QObject::disconnect(sendUnsent);
    ASSERT_TRUE(ended);
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Title(), "FAILED TO SEND");
    EXPECT_EQ(CoachingMessageManager::Instance->GetMessageCount(), 0);
    // Had the failed record still been among the manager's messages when the sync ended, the
    // handler would have registered it and a second POST would show up here.
    EXPECT_EQ(m_proxy.Seen("POST", "classes/CoachingMessage").size(), 1);
}

// Started without a server, the send has nothing to wait for. The typed text and a usable Send
// button remain, so the person can try again.
TEST_F(CoachingThread, OfflineTheThreadSaysSoAndASendFailsAtOnce)
{
    StartDiet();
    Open();
    EXPECT_TRUE(Top<CoachingMessageWindow>().Offline());
    EXPECT_FALSE(Thread().AddPictureUsable());
    Write("Hello?");
    EXPECT_EQ(Top<Popup>().Title(), "FAILED TO SEND");
    Top<Popup>().ButtonPressed(1);
    StepFrames(2);
    EXPECT_EQ(Thread().ComposeText(), "Hello?");
    EXPECT_TRUE(Thread().SendUsable());
}

TEST_F(CoachingThread, TimeRowsUseTheDevicesShortTime)
{
    StartDiet();
    Open();
    // Built as local time and then converted, so the rows read five past one in whatever time zone
    // the test runs.
    const DateTime afternoon = DateTime(2026, 3, 7, 13, 5).WithKind(DateTimeKind::Local).ToUniversalTime();
    Thread().ReceiveMessageOnGrid(Thread().MessageFactory->CreateMessage(1, "Coach", afternoon, "Hello"));
    // The locale changes between the two messages. A row's text is made when its message arrives,
    // so the first keeps "1:05 PM" and the second reads "13:05".
    Clock::SetLocale(QLocale(QLocale::German));
    Thread().ReceiveMessageOnGrid(Thread().MessageFactory->CreateMessage(2, "User", afternoon, "Hallo"));
    QStringList times;
    for (const MessageSystem::Row& row : Thread().Rows()) {
        if (row.kind == Kind::Time)
            times.append(row.text);
    }
    EXPECT_EQ(times, QStringList({"1:05 PM", "13:05"}));
}

TEST_F(CoachingThread, APictureIsSentAloneAndTheTextTypedMeanwhileStays)
{
    StartDietOnline();
    Open();
    // The device has to hold the picture before the dialog's button asks for it.
    ASSERT_TRUE(TheDevice().HandOver(QImage(QSize(1500, 1000), QImage::Format_RGB32)));
    Thread().TappedMessageImageInput();
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Message(), "How would you like to take your photo?");
    Top<Popup>().ButtonPressed(2);
    ASSERT_TRUE(RunUntil([] { return Thread().HasPicture(); }));
    // 1500 by 1000 is halved to 750 by 500, so the proportions stay.
    EXPECT_EQ(Thread().ChosenPicture().size(), QSize(750, 500));

    // With a picture chosen, Send takes the picture alone. The text typed here is neither sent nor
    // lost, as the empty message body and the kept compose text show.
    Write("Look at my lunch");
    EXPECT_EQ(Shown(), QStringList({"me: picture"}));
    EXPECT_EQ(Thread().ComposeText(), "Look at my lunch");
    const auto messages = CoachingMessageManager::Instance->GetAll();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->MessageBody(), "");
    EXPECT_EQ(messages[0]->AttachedImage()->Filename, "message.jpg");
    // FF D8 are the two bytes that a JPEG begins with, so the picture was encoded and not stored
    // as raw pixels.
    EXPECT_TRUE(messages[0]->AttachedImage()->Bytes().startsWith("\xFF\xD8"));
}

TEST_F(CoachingThread, RecordsCarryTheirDefaultsAndAnEmptyPictureReadsBackAsNone)
{
    StartDiet();
    UserCoachingProfile profile;
    // An unanswered survey is left out of the data to sync, although reading it gives false; the
    // fields below are in it from the start with their defaults.
    EXPECT_FALSE(profile.SyncData().Contains("SignUpSurveyAnswered"));
    for (const char* key : {"AssignedCoachID", "Notes", "NonScaleLongTermGoal", "NonScaleShortTermGoal",
                            "FixBrokenTexts", "KnownDiabetic", "ShowAlert", "CoachingSignUpAnswers", "CoachPhoneNumber",
                            "CountryID", "UserProvidedPhoneNumber", "VerifyingPhone"})
        EXPECT_TRUE(profile.SyncData().Contains(key)) << key;
    EXPECT_FALSE(profile.SignUpSurveyAnswered());
    EXPECT_EQ(profile.CoachPhoneNumber(), Deployment::Current().CoachingTextNumber);

    auto text = std::make_shared<CoachingMessage>("Hi", MessageStatus::New);
    // Nothing else happens before the file is read back, so the record has to be on disk once it
    // is marked dirty.
    text->SetDirty(true);
    const auto reloaded = SaveableSyncObject::CreateFromFile<CoachingMessage>(text->SavePath());
    ASSERT_TRUE(reloaded);
    EXPECT_FALSE(reloaded->HasPicture());
    // The counterpart: a message made from a picture does report one, so the check above is not
    // met by a flag that is always false.
    EXPECT_TRUE(
        std::make_shared<CoachingMessage>(QImage(QSize(8, 8), QImage::Format_RGB32), MessageStatus::New)->HasPicture());
}

} // namespace
