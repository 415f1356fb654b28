/*
 * Plays whole lives of a record against the server: made offline, sent, changed, downloaded by a
 * second device, deleted, or caught by a fault on the way. A test starts the backend online or
 * offline, which also serves as a restart, spoils chosen requests at the proxy, lets things
 * settle, and compares the texts on disk with those on the server. The rules behind them are that
 * no entry is lost or sent twice, that the newer copy wins, and that a failure is not mistaken for
 * an answer. Faults stay in place until they are healed, so the order of spoiling, acting and
 * healing matters.
 */
#include "backend/account/FitnessUser.h"
#include "backend/records/Notes.h"
#include "backend/services/FitnessLibrary.h"
#include "base/AppInfo.h"
#include "base/Files.h"
#include "base/Json.h"
#include "engine/RecordWriter.h"

#include <QDirIterator>

using SyncTest = NoteSandbox;

namespace {

// The ways in which a request can fail. With a cut reply the server has done the work and the
// device does not know it, so a plain repetition could create a record twice.
constexpr FaultyProxy::Fault SyncFaults[] = {FaultyProxy::Refuse, FaultyProxy::CutRequest, FaultyProxy::CutReply,
                                             FaultyProxy::ServerError, FaultyProxy::HtmlPage};

} // namespace

TEST_F(SyncTest, ARecordMadeOfflineSurvivesARestartAndIsCreatedOnce)
{
    StartOffline();
    Add("breakfast");
    // A second start stands for a restart, so the note now comes from its file.
    StartOffline();
    EXPECT_EQ(OnlyNote()->Notes(), "breakfast");

    StartOnline();
    // Starting once more must not send the record again: the proxy sees one creation in all.
    StartOnline();
    EXPECT_EQ(TextsOnServer(), QStringList{"breakfast"});
    EXPECT_EQ(m_proxy.Seen("POST", "classes/DayLog").size(), 1);
    EXPECT_TRUE(OnlyNote()->Registered());
    EXPECT_TRUE(Server::Instance->IsIdle());
    // A frame loop that still wanted frames would keep the device awake with nothing left to do.
    EXPECT_FALSE(FrameLoop::Instance().WantsFrame());
}

TEST_F(SyncTest, ASecondDeviceReceivesTheRecordsAndTheirFiles)
{
    StartOnline();
    const auto note = Add("with a picture");
    note->SetSelfie(std::make_shared<CloudFileReference>("Selfie.jpg", QByteArray("enciphered bytes")));
    note->Set("SerializedFood", QList<float>{1, 2.5f});
    note->Set("CalorieGoal", 1800);
    note->SetDirty(true);
    FitnessLibrary::Instance->SetFavorites({"apple", "", "egg"});
    Settle();
    const QString account = FitnessUser::ServerID();
    ConvertAccount();
    EXPECT_EQ(FitnessUser::ServerID(), account);
    EXPECT_EQ(TextsOnDisk(), QStringList{"with a picture"});

    // Starts as the second device, so what is found on the disk now has come from the server.
    StartLoggedIn();
    EXPECT_EQ(TextsOnDisk(), QStringList{"with a picture"});
    EXPECT_EQ(OnlyNote()->Get<int>("CalorieGoal"), 1800);
    // The numbers come back as a list of texts, 1 without a decimal part.
    EXPECT_EQ(OnlyNote()->Get<QStringList>("SerializedFood"), QStringList({"1", "2.5"}));
    // The empty favourite between the two is dropped on the way.
    EXPECT_EQ(FitnessLibrary::Instance->Favorites(), QStringList({"apple", "egg"}));
    const CloudFilePtr selfie = OnlyNote()->Selfie();
    selfie->Request();
    Settle();
    EXPECT_EQ(selfie->Bytes(), "enciphered bytes");

    // The change has to be newer than the server's copy by more than a second to win over it.
    PassTime(5);
    OnlyNote()->Write("changed on the second");
    Settle();
    StartOnline("first");
    EXPECT_EQ(TextsOnDisk(), QStringList{"changed on the second"});
    EXPECT_FALSE(OnlyNote()->Selfie()->URL().isEmpty());
}

TEST_F(SyncTest, TheLocalCopyWinsWhenItIsNewerByMoreThanASecond)
{
    StartOnline();
    Add("uploaded");
    Settle();
    // A lead of 0.9 seconds loses and the server's text replaces the local one. With 1.5 seconds
    // the local text wins and is sent up as well.
    for (const auto& [lead, winner] : {std::pair{0.9, "uploaded"}, {1.5, "local"}}) {
        const DateTime onServer = OwnedOnServer("DayLog").at(0)->Get<DateTime>("LastSavedUTC");
        OnlyNote()->SetNotes("local");
        // The lead is counted from the server's own time, read again in each round, so the clock
        // of the test plays no part.
        OnlyNote()->SetLastSavedUTC(onServer.AddSeconds(lead));
        OnlyNote()->Save();
        StartOnline();
        EXPECT_EQ(TextsOnDisk(), QStringList{winner});
        EXPECT_EQ(TextsOnServer(), QStringList{winner});
    }
}

TEST_F(SyncTest, AFailedUploadIsNotTakenForSavedAndGoesUpLater)
{
    StartOnline();
    // This note is already on the server, so its changes go out as updates, while the fresh note
    // in each round needs a creation. Both ways must survive each fault.
    const auto changed = Add("0");
    Settle();
    QStringList created;
    for (const FaultyProxy::Fault fault : SyncFaults) {
        SCOPED_TRACE(fault);
        m_proxy.Spoil(fault, {}, "classes/DayLog");
        created.append(QString("new %1").arg(fault));
        const auto fresh = Add(created.last());
        changed->Write(QString::number(fault));
        Settle();
        // A failed request must also end the syncing state, or the record would not be sent again.
        EXPECT_FALSE(fresh->Registered() || fresh->Syncing() || changed->Syncing());

        m_proxy.Heal();
        GoOnline();
        EXPECT_TRUE(fresh->Registered());
        // A creation whose reply was cut is on the server already, so a second attempt would show
        // up here as a text too many. The changed note comes first, since a digit sorts before
        // "new".
        EXPECT_EQ(TextsOnServer(), QStringList{QString::number(fault)} + created);
        EXPECT_EQ(TextsOnDisk(), TextsOnServer());
    }
}

TEST_F(SyncTest, ACreateWhoseReplyWasLostDoesNotUndoLaterChanges)
{
    StartOnline();
    m_proxy.Spoil(FaultyProxy::CutReply, "POST", "classes/DayLog");
    Add("first");
    Settle();
    m_proxy.Heal();
    StartOffline();
    // The server has "first", which the device does not know. The offline text must be clearly
    // newer, so that the copy found at the next start does not replace it.
    PassTime(60);
    OnlyNote()->Write("second");

    StartOnline();
    EXPECT_EQ(OnlyNote()->Notes(), "second");
    EXPECT_EQ(TextsOnServer(), QStringList{"second"});
}

TEST_F(SyncTest, AChangeMadeWhileARequestIsOutIsKeptAndSent)
{
    StartOnline();
    std::shared_ptr<Note> note;
    const auto changeDuring = [&](const QByteArray& method, const QByteArray& path,
                                  const std::function<void()>& start) {
        const QString text = QString::fromUtf8("during " + method + ' ' + path);
        // The server has handled the request when its reply is held. The answer the device gets
        // after the change is therefore older than the change, and must neither overwrite the text
        // nor mark it as sent.
        m_proxy.Spoil(FaultyProxy::HoldReply, method, path, 1);
        start();
        RunUntilHeld();
        note->Write(text);
        HealAndSettle();
        EXPECT_EQ(TextsOnDisk(), QStringList{text});
        EXPECT_EQ(TextsOnServer(), QStringList{text});
    };
    changeDuring("POST", "classes/DayLog", [&] { note = Add("new"); });
    changeDuring("PUT", "classes/DayLog", [&] { note->Write("changed"); });
    // The slash at the end picks out the fetch of a single object, as against the query of the
    // whole class in the last case.
    changeDuring("GET", "classes/DayLog/", [&] { note->RefreshDataFromServer(); });
    changeDuring("POST", "files", [&] {
        note->SetSelfie(std::make_shared<CloudFileReference>("Selfie.jpg", QByteArray("bytes")));
        note->Write("with a picture");
    });
    // After an offline restart the note is a new object that does not know its counterpart on the
    // server. Registering it therefore begins with a query, and that is the reply held here.
    changeDuring("GET", "classes/DayLog", [&] {
        StartOffline();
        TheDevice().SetReachable(true);
        note = OnlyNote();
        note->Register();
    });
}

TEST_F(SyncTest, AFailedFileUploadLetsTheOtherFieldsThroughAndIsRepeated)
{
    StartOnline();
    const auto note = Add("before");
    Settle();
    m_proxy.Spoil(FaultyProxy::ServerError, "POST", "files");
    note->SetSelfie(std::make_shared<CloudFileReference>("Selfie.jpg", QByteArray("bytes")));
    note->Write("after");
    Settle();
    EXPECT_EQ(note->Selfie()->Status(), CloudFileReference::FileStatus::LocalOnly);
    EXPECT_EQ(TextsOnServer(), QStringList{"after"});
    // The record goes up without its picture, because there is no address yet to refer to.
    EXPECT_FALSE(OwnedOnServer("DayLog").at(0)->HasValue("Selfie"));

    m_proxy.Heal();
    GoOnline();
    EXPECT_TRUE(OwnedOnServer("DayLog").at(0)->HasValue("Selfie"));
}

TEST_F(SyncTest, AFileRefusedForGoodIsToldOnceAndNotSentAgainUntilItChanges)
{
    struct Case {
        int status;
        QByteArray reply;
        bool forGood;
    };
    // The first and the last answer carry the same code, 155, but the status differs: 400 refuses
    // the file for good, while 429 allows another attempt.
    const Case cases[] = {
        {400, R"({"code":155,"error":"Too many pictures today: try again tomorrow."})", true},
        {400, R"({"code":107,"error":"Only pictures (JPEG or PNG) can be uploaded."})", true},
        {400, R"({"code":110,"error":"A picture may hold at most 5 MB."})", true},
        // Too many requests at once is worth repeating.
        {429, R"({"code":155,"error":"Too many requests at once: wait for the answers to the others."})", false},
    };
    StartOnline();
    const auto note = Add("before");
    Settle();
    QStringList told;
    QObject::connect(Server::Instance, &Server::uploadRefused, Server::Instance,
                     [&](const QString& reason) { told << reason; });
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.reply.toStdString());
        told.clear();
        m_proxy.Heal();
        // Clears the requests seen so far, so the count below belongs to this case alone.
        m_proxy.Forget();
        m_proxy.Answer(refusal.status, refusal.reply, "POST", "files");
        // A new reference has no refusal on it from the case before.
        note->SetSelfie(std::make_shared<CloudFileReference>("Selfie.jpg", QByteArray("bytes")));
        note->Write(refusal.reply);
        Settle();
        EXPECT_EQ(TextsOnServer(), QStringList{refusal.reply}) << "the other fields go up";
        EXPECT_EQ(note->Selfie()->Bytes(), "bytes") << "the picture stays on the device";
        EXPECT_EQ(Server::Instance->HasUnsentChanges(), !refusal.forGood);
        GoOnline();
        // One upload after going online again means that the refused file was not repeated. A file
        // that may be repeated has been sent more often by then.
        EXPECT_EQ(m_proxy.Seen("POST", "files").size() == 1, refusal.forGood);
        // The user is told the server's own words, and for a passing failure nothing at all.
        const QString words = QString::fromUtf8(Json::parse(refusal.reply.toStdString())["error"].get<std::string>());
        EXPECT_EQ(told, refusal.forGood ? QStringList{words} : QStringList{});
    }
    // New content is sent again.
    m_proxy.Heal();
    // The same reference gets other bytes, which lifts the refusal.
    note->Selfie()->UpdateFile(QByteArray("other bytes"));
    note->SetDirty(true);
    Settle();
    EXPECT_TRUE(OwnedOnServer("DayLog").at(0)->HasValue("Selfie"));
    EXPECT_FALSE(Server::Instance->HasUnsentChanges());
}

TEST_F(SyncTest, ADamagedCopyOfARecordIsSetAsideAndNeitherFileIsLost)
{
    struct Case {
        const char* what;
        std::function<void(QByteArray&, const Note&)> damage;
    };
    // Each damage leaves a text that can still be parsed, so the copy is not simply rejected as a
    // broken file and has to be recognised as a copy of the good one.
    const Case cases[] = {
        {"its name lost", [](QByteArray& text, const Note&) { text.replace("LocalFilename", "LocalFilenam"); }},
        {"its id lost", [](QByteArray& text, const Note& note) { text.replace(note.UniqueID().toUtf8(), "x"); }},
        {"its text damaged", [](QByteArray& text, const Note&) { text.replace("whole", "wh\xff\xfele"); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // A device, and an account, of each case's own.
        const QString device = QString(each.what).replace(u' ', u'-');
        StartOnline(device);
        const auto note = Add("whole");
        Settle();
        const QString good = note->SavePath();
        // Kept byte by byte, because the good file must not be rewritten from the damaged copy,
        // and the copy must be set aside unrepaired.
        const QByteArray whole = *Files::Read(good);
        QByteArray damaged = whole;
        each.damage(damaged, *note);
        const QString copy = AppInfo::DataPath("DayLog/copy.json");
        ASSERT_TRUE(Files::WriteAtomically(copy, damaged));

        // As after a kill, the next start finds both files.
        StartOnline(device);
        Settle();
        EXPECT_EQ(TextsOnServer(), QStringList{"whole"});
        EXPECT_EQ(Files::List(AppInfo::DataPath("DayLog"), ".json"), QStringList{good});
        EXPECT_EQ(Files::Read(good).value_or(""), whole);
        EXPECT_EQ(Files::Read(copy + ".aside").value_or(""), damaged) << "set aside as it was";
    }
}

TEST_F(SyncTest, AFailedQueryIsNotTakenForAnEmptyAnswer)
{
    StartOnline();
    Add("day");
    Add<FoodNote>("food");
    Settle();
    const QString library = FitnessLibrary::Instance->UniqueID();
    const LogCapture log;

    for (const FaultyProxy::Fault fault : SyncFaults) {
        SCOPED_TRACE(fault);
        for (const char* path : {"classes/DayLog", "classes/CustomFood", "classes/FitnessLibrary"})
            m_proxy.Spoil(fault, "GET", path);
        StartOnline();
        // Had the failure passed for an empty answer, both notes would count as deleted elsewhere
        // and their files would go.
        EXPECT_EQ(m_notes->orphans, 0);
        EXPECT_FALSE(m_notes->IsLoadingFromServer());
        // A library taken for absent would be replaced by a new one with another id.
        EXPECT_EQ(FitnessLibrary::Instance->UniqueID(), library);
        EXPECT_EQ(RecordFiles("DayLog").size() + RecordFiles("CustomFood").size(), 2);
        m_proxy.Heal();
    }
    // With the proxy healed, going online links the library to the one on the server instead of
    // creating a second.
    GoOnline();
    EXPECT_TRUE(FitnessLibrary::Instance->Registered());
    EXPECT_EQ(OwnedOnServer("FitnessLibrary").size(), 1u);
    // The session token must not get into the log, however a request fails.
    EXPECT_FALSE(log.Contains(FitnessUser::ParseUser()->SessionToken()));
}

TEST_F(SyncTest, AQueryWithoutItsOwnerSendsNothing)
{
    // The network is there but no account has logged in, so there is no owner to ask for.
    StartOffline();
    TheDevice().SetReachable(true);
    bool failed = false;
    // The flag is true on failure, the opposite of the success flag of other operations. The
    // callback has run before the call returns, so nothing is waited for here.
    Server::Instance->FindClassByOwner("DayLog", {Scene(), [&](QStringList, bool result) { failed = result; }});
    EXPECT_TRUE(failed);
    EXPECT_FALSE(Succeeds(
        [](auto done) { Server::Instance->DeleteObjectsInQuery("DayLog", {QueryPair::OwnedByCurrentUser()}, done); }));
    // Without its owner the condition could match the records of others, so both calls must fail
    // before a request is sent.
    EXPECT_TRUE(m_proxy.Seen({}, "classes").isEmpty());
}

TEST_F(SyncTest, ADeletedRecordStaysDeleted)
{
    StartOnline();
    Add("not linked when deleted");
    Settle();
    // Loaded offline, the note does not know its object on the server. The delete has to be
    // remembered and carried out once the server can be reached.
    StartOffline();
    m_notes->DeleteObject(OnlyNote());
    GoOnline();

    // The server creates the object but its id does not arrive before the delete. When the reply
    // comes, the object has to be deleted instead of adopted.
    m_proxy.Spoil(FaultyProxy::HoldReply, "POST", "classes/DayLog", 1);
    const auto note = Add("deleted while being created");
    RunUntilHeld();
    m_notes->DeleteObject(note);
    HealAndSettle();

    EXPECT_EQ(m_notes->Count(), 0);
    EXPECT_EQ(TextsOnDisk(), QStringList());
    EXPECT_EQ(TextsOnServer(), QStringList());
}

TEST_F(SyncTest, ADeleteThatFailedIsReportedAndKeepsTheRecord)
{
    StartOnline();
    const auto stubborn = Add("stubborn");
    Add("other");
    Settle();
    const auto deleteAll = [&](auto done) { m_notes->DeleteAllData(done); };
    const auto deleteByQuery = [](auto done) {
        Server::Instance->DeleteObjectsInQuery("DayLog", {QueryPair::OwnedByCurrentUser()}, done);
    };

    // A web page in place of the expected reply, as a hotel network might send, does not confirm
    // the delete of this one note. The other note is deleted all the same.
    m_proxy.Spoil(FaultyProxy::HtmlPage, "DELETE", "classes/DayLog/" + stubborn->ServerID().toUtf8());
    EXPECT_FALSE(Succeeds(deleteAll));
    EXPECT_EQ(TextsOnDisk(), QStringList{"stubborn"});
    // The batch as a whole succeeds with 200, yet an entry in it reports an error, so the entries
    // have to be looked at.
    m_proxy.Answer(200, R"([{"error":{"code":1,"error":"no"}}])", "POST", "batch");
    EXPECT_FALSE(Succeeds(deleteByQuery));

    m_proxy.Heal();
    EXPECT_TRUE(Succeeds(deleteByQuery));
    EXPECT_EQ(TextsOnServer(), QStringList());
    // The query has already deleted the object on the server. An object that is gone counts as
    // deleted, or this note could not be got rid of.
    EXPECT_TRUE(Succeeds(deleteAll));
    EXPECT_EQ(TextsOnDisk(), QStringList());
}

TEST_F(SyncTest, ALargeDeleteGoesInBatchesThatTheServerTakesOneAfterTheOther)
{
    StartOnline();
    for (const char* text : {"first", "middle", "last"})
        Add(text);
    Settle();
    // The server holds three of the objects that the query is made to find; it finds the others gone.
    QStringList found;
    for (int index = 0; index < 2500; ++index)
        found.append(QString("gone%1").arg(index));
    const auto notes = m_notes->GetAll();
    // The real notes sit at the start of the first batch, at the start of the second and at the
    // end of the third, so a slip at a border would leave one behind.
    for (const auto& [index, note] : {std::pair{0, notes.at(0)}, {1000, notes.at(1)}, {2499, notes.at(2)}})
        found[index] = note->ServerID();
    Json results = Json::array();
    for (const QString& id : found)
        results.push_back({{"objectId", id.toStdString()}});
    const QByteArray answer = JsonBytes(Json{{"results", results}});
    const auto deleteAll = [&](auto done) {
        // The prepared answer serves a single query.
        m_proxy.Answer(200, answer, "GET", "classes/DayLog", 1);
        Server::Instance->DeleteObjectsInQuery("DayLog", {QueryPair::OwnedByCurrentUser()}, done);
    };

    m_proxy.Spoil(FaultyProxy::ServerError, "POST", "batch");
    // The later rule goes first and is used up by one request: the first batch passes and the
    // second fails. Two requests seen means that the third was not sent after the failure.
    m_proxy.Spoil(FaultyProxy::Pass, "POST", "batch", 1);
    EXPECT_FALSE(Succeeds(deleteAll));
    EXPECT_EQ(m_proxy.Seen("POST", "batch").size(), 2);

    m_proxy.Heal();
    m_proxy.Forget();
    EXPECT_TRUE(Succeeds(deleteAll));
    QStringList sent;
    std::vector<size_t> sizes;
    for (const FaultyProxy::Request& request : m_proxy.Seen("POST", "batch")) {
        const Json body = ParseJson(request.body).value_or(Json());
        const Json& requests = JsonMember(body, "requests");
        sizes.push_back(requests.size());
        for (const Json& entry : requests)
            sent.append(JsonText(entry, "path").section(u'/', -1));
    }
    // 2500 objects make two full batches of 1000 and a rest of 500.
    EXPECT_EQ(sizes, (std::vector<size_t>{1000, 1000, 500}));
    // The second run sends each id again, in the order found, including those already deleted by
    // the first run.
    EXPECT_EQ(sent, found);
    EXPECT_EQ(TextsOnServer(), QStringList());
}

TEST_F(SyncTest, ARecordDeletedElsewhereGoesUnlessItIsChangedHere)
{
    StartOnline();
    Add("untouched");
    const auto changed = Add("changed");
    Settle();
    // Deletes on the server without telling the manager, just as another device would.
    ASSERT_TRUE(Succeeds(
        [](auto done) { Server::Instance->DeleteObjectsInQuery("DayLog", {QueryPair::OwnedByCurrentUser()}, done); }));
    // The update now meets an object that is gone. The text was entered after the delete, so the
    // note must be created anew, while the untouched one goes at the next start.
    changed->Write("entered afterwards");
    Settle();

    StartOnline();
    EXPECT_EQ(TextsOnDisk(), QStringList{"entered afterwards"});
    EXPECT_EQ(TextsOnServer(), QStringList{"entered afterwards"});
}

TEST_F(SyncTest, ADownloadRespectsAFileThatWasNotLoaded)
{
    StartOnline();
    Add("uploaded");
    Settle();
    StartOffline();
    const QString path = OnlyNote()->SavePath();
    PassTime(60);
    OnlyNote()->Write("newer");
    const QByteArray newer = Files::Read(path).value();

    // The manager starts without the file, which is then put back behind its back. The download
    // brings the older text for the same path and must look at the file before writing.
    Files::Remove(path);
    StartOffline();
    Files::WriteAtomically(path, newer);
    GoOnline();
    EXPECT_EQ(TextsOnDisk(), QStringList{"newer"});
    EXPECT_EQ(TextsOnServer(), QStringList{"newer"});
}

TEST_F(SyncTest, ADownloadedFileThatCannotBeWrittenIsAnnouncedAndWrittenLater)
{
    StartOnline();
    Add("kept");
    Settle();
    StartOffline();
    const QString path = OnlyNote()->SavePath();
    Files::Remove(path);
    // The writer's thread cannot write into the folder; the window's thread can.
    QDir().mkpath(AppInfo::DataPath("DayLog/") + RecordWriter::ScratchName);
    int failures = 0;
    QObject::connect(Server::Instance, &Server::saveFailed, Scene(), [&] { ++failures; });
    const LogCapture log;
    GoOnline();
    // The failure is announced once, and the note in memory stays marked until its file is
    // written.
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(OnlyNote()->SaveFailed());
    EXPECT_FALSE(QFile::exists(path));

    // Time alone brings the next attempt; the note is not changed in between.
    PassTime(10);
    Settle();
    EXPECT_FALSE(OnlyNote()->SaveFailed());
    EXPECT_EQ(TextsOnDisk(), QStringList{"kept"});
}

TEST_F(SyncTest, ALogOutLeavesNothingOfTheAccount)
{
    StartOnline();
    const auto held = Add("secret held by a screen");
    Add<FoodNote>("secret food");
    Settle();
    // Saved without the manager, so only clearing the folder itself can remove it.
    Note notLoaded;
    notLoaded.SetNotes("secret not loaded");
    notLoaded.Save();
    m_proxy.Spoil(FaultyProxy::HoldReply, {}, "classes/DayLog");
    Add("secret on its way");
    m_notes->LoadAllFromServer();
    // Waits for both the creation and the query, so the logout happens while two replies are on
    // their way. Neither may bring anything back.
    ASSERT_TRUE(RunUntil([&] { return m_proxy.HeldCount() == 2; }));

    FitnessUser::Instance->Logout();
    HealAndSettle();
    // A screen may still hold a record after the logout. Writing to it must not create a file
    // again.
    held->Write("secret written late");
    GoOnline();

    EXPECT_EQ(m_notes->Count(), 0);
    EXPECT_EQ(TextsOnServer(), QStringList());
    // Searches hidden files and all subfolders too, since scratch files or files set aside could
    // also keep the text.
    for (QDirIterator files(AppInfo::Current().DataDirectory, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();)
        EXPECT_FALSE(Files::Read(files.next())->contains("secret")) << files.filePath();
}

TEST_F(SyncTest, AnUnsentRecordDoesNotFollowALoginIntoAnotherAccount)
{
    StartOnline();
    // Gives the first account the e-mail and password used for the login below.
    ConvertAccount();
    StartOnline("second");
    // The note stays unsent, so it is still waiting when the account changes.
    m_proxy.Spoil(FaultyProxy::ServerError, "POST", "classes/DayLog");
    Add("of the account that is left");
    Settle();
    m_proxy.Heal();

    ASSERT_TRUE(Succeeds([&](NetworkOperationResult done) {
        FitnessUser::Instance->Login(m_email, m_password, {Scene(), [done](bool accepted) {
                                                               // The local records go before the login is reported
                                                               // as done, so nothing of the old account can be sent
                                                               // under the new one.
                                                               SaveableManagerBase::ClearLocalDataForAllManagers();
                                                               done(accepted);
                                                           }});
    }));
    Settle();
    EXPECT_EQ(TextsOnServer(), QStringList());
}

TEST_F(SyncTest, AnOwedDeleteSparesARecordMadeAgainUnderTheSameID)
{
    StartOnline();
    Add("first");
    Settle();
    // In one round the delete fails and is still owed; in the other it gets no answer while the
    // new record is created. In both, the delete belongs to the old object and must not be aimed
    // at the new one by way of the shared id.
    for (const FaultyProxy::Fault fault : {FaultyProxy::ServerError, FaultyProxy::Hang}) {
        SCOPED_TRACE(fault);
        const auto again = std::make_shared<Note>();
        again->SetUniqueID(OnlyNote()->UniqueID());
        m_proxy.Spoil(fault, "DELETE");
        m_notes->DeleteObject(OnlyNote());
        // The file is written before the manager takes the record, under the same id as the one
        // just deleted.
        again->Write("again");
        m_notes->AddObject(again);
        ASSERT_TRUE(RunUntil([&] { return again->Registered() && Server::Instance->IsIdle(); }));

        HealAndSettle();
        StartOnline();
        EXPECT_EQ(TextsOnServer(), QStringList{"again"});
        // Stops here on failure, because the next round builds on this single note.
        ASSERT_EQ(TextsOnDisk(), QStringList{"again"});
    }
}

TEST_F(SyncTest, ManyRecordsArriveInSlicesAndAreNotFetchedOneByOne)
{
    constexpr int count = 160;
    StartOnline();
    for (int number = 0; number < count; ++number)
        Add<FoodNote>(QString::number(number));
    Settle();
    m_proxy.Forget();
    StartOnline();
    // A path with a slash after the class would be the fetch of a single object. The records must
    // come out of the query itself.
    EXPECT_TRUE(m_proxy.Seen({}, "classes/CustomFood/").isEmpty());

    m_notes->ClearAllLocalData();
    QSet<int64_t> frames;
    // Notes the frame in which each record arrives. More than one frame in the set shows that the
    // 160 records were spread out, so the window could draw in between.
    QObject::connect(m_notes, &NoteManager::itemAdded, Scene(), [&] { frames += FrameLoop::Instance().FrameCount(); });
    GoOnline();
    EXPECT_EQ(RecordFiles("CustomFood").size(), count);
    EXPECT_GT(frames.size(), 1);
}
