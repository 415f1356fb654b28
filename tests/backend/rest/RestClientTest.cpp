/*
 * Runs the REST client against the real server through a proxy that records requests and can fail,
 * hold or replace their answers. The fixture connects and clears the proxy's record, so a test
 * sees just the traffic it causes. Tests then start requests, drive frames until the promises
 * complete, and inspect both the result and what went over the wire. Several restart the sandbox
 * and connect again, to check what outlives a session: configuration, the user file and a user
 * taken over from an older file.
 */
#include "ProxiedBackend.h"
#include "backend/rest/ParseCloud.h"
#include "backend/rest/ParseConfig.h"
#include "backend/rest/ParseFile.h"
#include "backend/rest/ParseQuery.h"
#include "base/AppInfo.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/Json.h"
#include "engine/RecordWriter.h"

#include <QFile>

class RestClient : public ProxiedBackend {
protected:
    // The base constructor has already pointed the deployment at the proxy, so the connection made
    // here goes through it.
    RestClient() { Connect(); }

    void Connect()
    {
        Make<ParseConnection>();
        // Start-up traffic has to finish before the record is cleared, or late requests would be
        // counted among the test's own.
        EXPECT_TRUE(RunUntilIdle());
        proxy.Forget();
    }

    ParseUserPtr SignUp()
    {
        const auto user = std::make_shared<ParseUser>();
        // A fresh address for each sign-up avoids a clash with users already on the server.
        user->SetUsername(NewAddress());
        user->SetPassword("secret");
        EXPECT_TRUE(Succeeds(user->SignUpAsync()));
        return user;
    }

    static ParseObjectPtr NewLog(const QString& notes)
    {
        const auto log = ParseObject::Create("DayLog");
        log->Set("Notes", notes);
        return log;
    }
};

TEST_F(RestClient, CreatesUpdatesFindsAndDeletes)
{
    const ParseUserPtr user = SignUp();
    const ParseObjectPtr first = NewLog("draft");
    const ParseObjectPtr second = NewLog(QString(200'000, u'x')); // Long enough to be parsed on another thread.
    ASSERT_TRUE(Succeeds(first->SaveAsync()) && Succeeds(second->SaveAsync()));
    first->Set("Notes", "1+1 & é");
    // The first save gave the object its id, so this one goes out as a PUT to that id and not as a
    // second creation.
    ASSERT_TRUE(Succeeds(first->SaveAsync()));

    // If no PUT was seen, value(0) gives an empty request, so the checks below fail without
    // reading past the end of the list.
    const FaultyProxy::Request update = proxy.Seen("PUT").value(0);
    EXPECT_EQ(update.path, "classes/DayLog/" + first->ObjectId().toUtf8());
    EXPECT_EQ(update.headers["x-parse-application-id"], "kindora");
    EXPECT_EQ(update.headers["x-parse-revocable-session"], "1");
    EXPECT_EQ(update.headers["x-parse-session-token"], user->SessionToken().toUtf8());
    EXPECT_EQ(update.headers["content-type"], "application/json");
    EXPECT_FALSE(update.headers.contains("x-parse-dotnet-api-key"));

    const ResponsePromise match =
        ParseQuery("DayLog").WhereEqualTo("Notes", "1+1 & é").Limit(5).OrderBy("Notes").FindAsync();
    ASSERT_TRUE(Succeeds(match));
    // Spaces become "+" in a query, so a real plus must be written %2B, or "1+1" would arrive as
    // "1 1". The ampersand becomes %26 for a like reason: it would otherwise start a new
    // parameter.
    EXPECT_EQ(proxy.Seen("GET").last().query,
              "where=%7B%22Notes%22%3A%221%2B1+%26+%C3%A9%22%7D&limit=5&order=%22Notes%22");
    EXPECT_EQ(match.Result().ResultCount(), 1u);

    const ResponsePromise all = ParseQuery("DayLog")
                                    .WhereEqualTo("Owner", user)
                                    .WhereGreaterThanOrEqualTo("updatedAt", DateTime())
                                    .OrderByDescending("createdAt")
                                    .FindAsync();
    ASSERT_TRUE(Succeeds(all));
    const auto logs = all.Result().ListResults("DayLog").value();
    ASSERT_EQ(logs.size(), 2u);
    // Newest first puts the second log at the front, as it was created after the first one.
    EXPECT_EQ(logs[0]->Value("Notes"), second->Value("Notes"));

    const ResponsePromise ids = ParseQuery("DayLog").Select("UniqueID").FirstAsync();
    ASSERT_TRUE(Succeeds(ids));
    // Only the selected key is asked for, so an object from such a query is incomplete and lacks
    // its notes.
    EXPECT_FALSE(ids.Result().ListResults("DayLog").value().at(0)->ContainsKey("Notes"));
    const ResponsePromise count = ParseQuery("DayLog").CountAsync();
    ASSERT_TRUE(Succeeds(count));
    EXPECT_EQ(count.Result().IntResult(), 2);

    ASSERT_TRUE(Succeeds(first->DeleteAsync()));
    // The backend would refuse it.
    EXPECT_FALSE(Succeeds(ParseObject::DeleteAllAsync(std::vector(ParseObject::MostInBatch + 1, logs[0]))));
    // The oversized batch, one above the limit, has to fail on the device, before any request goes
    // out.
    EXPECT_TRUE(proxy.Seen("POST", "batch").isEmpty());
    // The list still holds the first log, which was deleted above. The batch counts as deleted all
    // the same.
    const ResponsePromise batch = ParseObject::DeleteAllAsync(logs);
    ASSERT_TRUE(Succeeds(batch));
    EXPECT_TRUE(batch.Result().BatchDeleted());
    // The batch deleted this log through another instance with the same id; the local object
    // learns of it from this fetch.
    const ResponsePromise gone = second->FetchAsync();
    EXPECT_FALSE(Succeeds(gone));
    EXPECT_EQ(gone.Result().ErrorCode(), ParseErrorCode::ObjectNotFound);
}

TEST_F(RestClient, AFailedRequestNeverCountsAsSavedEmptyOrDeleted)
{
    SignUp();
    // Saved before any fault is set, so that updating, fetching and deleting have a real object to
    // fail on.
    const ParseObjectPtr saved = NewLog("kept");
    ASSERT_TRUE(Succeeds(saved->SaveAsync()));
    const auto expectFailures = [&] {
        const ParseObjectPtr fresh = NewLog("new");
        const auto file = std::make_shared<ParseFile>("a.png", "bytes", ParseFile::MimeType::PNG);
        for (const ResponsePromise& request :
             {fresh->SaveAsync(), saved->SaveAsync(), saved->FetchAsync(), file->SaveAsync(),
              ParseQuery("DayLog").FindAsync(), ParseObject::DeleteAllAsync({saved})}) {
            EXPECT_FALSE(Succeeds(request));
            // A caller may take ObjectNotFound to mean that the record is gone, so a mere network
            // failure must not report it.
            EXPECT_NE(request.Result().ErrorCode(), ParseErrorCode::ObjectNotFound);
            EXPECT_FALSE(request.Result().Error().isEmpty() || request.Result().Error().contains("127.0.0.1"));
        }
        // Joining the two checks both at once: the new object got no id and the file no address.
        EXPECT_EQ(fresh->ObjectId() + file->Url(), "");
        EXPECT_EQ(saved->Get<QString>("Notes"), "kept");
    };

    for (const FaultyProxy::Fault fault : Faults) {
        SCOPED_TRACE(fault);
        proxy.Spoil(fault);
        expectFailures();
        EXPECT_FALSE(Succeeds(saved->DeleteAsync()));
    }
    // Here something other than the backend answers with valid JSON. Status 200 must not pass for
    // success, and a 404 without the backend's own code must not pass for a missing object.
    for (const int status : {200, 302, 404}) {
        SCOPED_TRACE(status);
        proxy.Answer(status, R"({"network":"sign in first"})");
        expectFailures();
    }
}

TEST_F(RestClient, ReadsTheBackendsErrorCode)
{
    // Each case gives the body, the expected code name and the expected text. A code written as a
    // string, "202", is still read, while an error that is not a string gives empty text.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"({"code":209,"error":"bad"})", "InvalidSessionToken", "bad"},
        {R"({"code":"202","error":5})", "UsernameTaken", ""},
        {R"({"code":137,"error":"x"})", "Unknown", "x"},
        {R"({"error":"x"})", "Unknown", "x"},
        {"<html>", "Unknown", ""},
    };
    for (const auto& [body, code, text] : cases) {
        proxy.Answer(400, body);
        const ResponsePromise request = ParseCloud::CallFunctionAsync("GetDay1Date");
        EXPECT_FALSE(Succeeds(request));
        EXPECT_EQ(ToString(request.Result().ErrorCode()), code);
        EXPECT_EQ(request.Result().ErrorString, text);
        // The error body is not handed out as the function's result.
        EXPECT_EQ(request.Result().TextResult(), "");
    }
}

TEST_F(RestClient, SendsNothingThatCannotBeRight)
{
    const ParseObjectPtr unencodable = NewLog("x");
    unencodable->Set("Dates", ParseList{DateTime()});
    // The promise is checked without running a frame, so the refusal must come at once from the
    // call itself.
    EXPECT_TRUE(unencodable->SaveAsync().IsFaulted());
    EXPECT_TRUE(NewLog("never saved")->DeleteAsync().IsFaulted());
    // Two conditions on the same key, "Day", are refused instead of one silently replacing the
    // other.
    EXPECT_TRUE(ParseQuery("DayLog").WhereGreaterThan("Day", 1).WhereLessThan("Day", 9).FindAsync().IsFaulted());
    EXPECT_TRUE(ParseConnection::Instance->Http().Get("file:///etc/passwd").IsFaulted());
    TheDevice().SetReachable(false);
    EXPECT_TRUE(ParseQuery("DayLog").FindAsync().IsFaulted());

    TheDevice().SetReachable(true);
    EXPECT_FALSE(Succeeds(ParseObject::CreateWithoutData("DayLog", "../../users/me?")->FetchAsync()));
    // This fetch is the only request seen, which proves that the refused calls above sent nothing.
    // Its id is escaped into a single path segment, so the slashes and the question mark cannot
    // lead to another endpoint.
    ASSERT_EQ(proxy.Seen().size(), 1);
    EXPECT_EQ(proxy.Seen()[0].path, "classes/DayLog/..%2F..%2Fusers%2Fme%3F");
}

TEST_F(RestClient, ASilentServerEndsEveryRequestAndHoldsUpNoUrgentOne)
{
    // Only GET requests hang; the sign-up is a POST and can still be answered.
    proxy.Spoil(FaultyProxy::Hang, "GET");
    std::vector<ResponsePromise> requests;
    for (int count = 0; count < 40; ++count)
        requests.push_back(ParseQuery("BaseFood").FindAsync());
    SignUp();
    // Requests that merely wait must not keep the frame loop running.
    EXPECT_FALSE(FrameLoop::Instance().WantsFrame());

    PassTime(HttpClient::TimeoutSeconds - 5);
    EXPECT_FALSE(requests.front().IsCompleted());
    // This brings the wait to five seconds past the timeout, enough to end the first request but
    // not the last.
    PassTime(10);
    EXPECT_TRUE(requests.front().IsFaulted());
    EXPECT_FALSE(requests.back().IsCompleted()) << "the sign-up showed that the network was alive";
    PassTime(HttpClient::TimeoutSeconds);
    EXPECT_TRUE(requests.back().IsFaulted() && requests.back().Result().TimedOut);
    EXPECT_FALSE(OutsideWork::IsPending());
}

TEST_F(RestClient, RequestsGoWithTheirOwner)
{
    proxy.Spoil(FaultyProxy::HoldReply);
    const ResponsePromise request = ParseQuery("BaseFood").FirstAsync();
    // Restarting before the proxy holds the reply would test a request that had not yet got that
    // far.
    ASSERT_TRUE(RunUntil([&] { return proxy.HeldCount() == 1; }));
    Restart();
    EXPECT_FALSE(OutsideWork::IsPending());
    proxy.Release();
    StepFrames(3);
    // The promise neither succeeds nor fails once its owner is gone, even though the reply was
    // released.
    EXPECT_FALSE(request.IsCompleted());
}

TEST_F(RestClient, UploadsFilesAndCallsFunctions)
{
    SignUp();
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end: 2 bytes, a space and 10 letters make 13.
    const QByteArray bytes("\0\xff enciphered", 13);
    const auto file = std::make_shared<ParseFile>("icon.png", bytes, ParseFile::MimeType::PNG);
    ASSERT_TRUE(Succeeds(file->SaveAsync()));
    EXPECT_EQ(proxy.Seen("POST", "files/icon.png").value(0).headers["content-type"], "image/png");
    // The server puts a prefix of its own before the name, so only the ending can be checked.
    EXPECT_TRUE(file->RealFilename().endsWith("_icon.png"));
    const ResponsePromise download = ParseConnection::Instance->Http().Get(file->Url());
    ASSERT_TRUE(Succeeds(download));
    EXPECT_EQ(download.Result().RawResult, bytes);

    const ResponsePromise call = ParseCloud::CallFunctionAsync("GetDay1Date", {{"a", 3}, {"b", "x y"}, {"c", true}});
    ASSERT_TRUE(Succeeds(call));
    EXPECT_EQ(call.Result().TextResult(), R"({"result":""})");
    // Arguments travel in the query, not in the body.
    EXPECT_EQ(proxy.Seen().last().query, "a=3&b=x+y&c=true");
    EXPECT_EQ(proxy.Seen().last().body, "");
}

TEST_F(RestClient, KeepsTheLastConfigurationThroughFailuresAndRestarts)
{
    proxy.Answer(200, R"({"params":{"Rows":5}})");
    ASSERT_TRUE(Succeeds(ParseConfig::GetAsync()));
    // Set before the restart, so that connecting again cannot fetch the configuration and the
    // value has to come from what was kept.
    proxy.Spoil(FaultyProxy::HtmlPage);
    Restart();
    Connect();

    int value = -1;
    EXPECT_TRUE(ParseConfig::CurrentConfig()->TryGetValue("Rows", value));
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(ParseConfig::CurrentConfig()->TryGetValue("Absent", value));
    // A failed lookup resets the output, so the 5 from the earlier lookup does not linger.
    EXPECT_EQ(value, 0);
}

TEST_F(RestClient, TheSessionFileRestoresAUserWhoIsNeitherPublicNorShiftedInTime)
{
    // Nine hours ahead of UTC, midnight on 7 March is 15:00 on 6 March, so a conversion in either
    // direction would shift the day.
    Clock::SetZone(QTimeZone(9 * 3600));
    const DateTime firstDay(2026, 3, 7);
    const ParseUserPtr user = SignUp();
    user->Set("FirstDay", firstDay);
    user->SetPassword("never on disk");
    user->SaveFile();
    EXPECT_FALSE(Files::Read(ParseUser::UserFilePath())->contains("password"));

    Restart();
    Connect();
    const ParseUserPtr restored = ParseUser::CurrentUser();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->Username(), user->Username());
    EXPECT_EQ(restored->Get<DateTime>("FirstDay"), firstDay);
    ASSERT_TRUE(Succeeds(restored->SaveAsync()));
    // Sending an access list from the restored user could overwrite the one on the server.
    EXPECT_FALSE(proxy.Seen("PUT").value(0).body.contains("ACL"));

    // The save's answer reaches the file on the writer's thread; the damage comes after it.
    RecordWriter::Instance().Settle(ParseUser::UserFilePath());
    Files::WriteAtomically(ParseUser::UserFilePath(), "{\"objectId\":");
    // With the user gone from memory, the next lookup has to read the damaged file, which must
    // give no user, not a partial one.
    ParseUser::ClearUserInMemory();
    EXPECT_FALSE(ParseUser::CurrentUser());
}

TEST_F(RestClient, TakesOverTheUserOfAnEarlierReleaseOnce)
{
    const ParseUserPtr user = SignUp();
    Restart("upgraded");
    const QString legacyFile = AppInfo::DataPath("Parse.settings");
    // The old file holds the user as JSON text inside a JSON string, hence the two rounds of
    // encoding.
    Files::WriteAtomically(legacyFile, JsonBytes(Json{{"CurrentUser", user->Serialize(true)->toStdString()}}));
    Connect();
    EXPECT_FALSE(QFile::exists(legacyFile));
    EXPECT_TRUE(QFile::exists(ParseUser::UserFilePath()));
    // The fetch shows that the user taken over still works with the server, not just that a file
    // was written.
    EXPECT_TRUE(Succeeds(ParseUser::CurrentUser()->FetchAsync()));

    ParseUser::Logout();
    // Clearing memory makes the lookup go past it, so a user left on disk after the logout would
    // be found.
    ParseUser::ClearUserInMemory();
    EXPECT_FALSE(ParseUser::CurrentUser());
}
