/*
 * Follows exercise sessions from their setup out of a plan to the figures, pictures and history
 * read from them later. A session is built from a plan, given instances of the plan's entries, and
 * has their ids gathered by UpdateInstanceIDs; marking it dirty then stores it. Starting the model
 * again replaces the objects in memory, so the tests keep ids and look the sessions up afresh. The
 * picture tests switch between online and offline starts, because the key of a picture depends on
 * whether the server knows the session. The last test covers performed exercises that are read
 * from the disk only when they are needed.
 */
#include "backend/account/FitnessUser.h"
#include "backend/records/RecordFile.h"
#include "backend/rest/ParseObject.h"
#include "backend/services/Crypto.h"
#include "backend/services/SaveSystem.h"
#include "base/AppInfo.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "engine/SceneManager.h"
#include "model/exercise/ExerciseSandbox.h"
#include "support/Stepping.h"

#include <QBuffer>
#include <QFileInfo>

namespace {

/// An enciphered picture, known by its width.
CloudFilePtr PictureOfWidth(int width, const QString& key)
{
    // The width serves as the mark of a picture because it survives JPEG compression exactly,
    // while the colours of the pixels may shift.
    QImage image(width, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer jpeg;
    image.save(&jpeg, "JPEG");
    // The key must be the one that the session will use to decipher the picture. A failed
    // encryption throws here through value() and does not yield an empty picture.
    auto picture =
        std::make_shared<CloudFileReference>("Selfie.jpg", Orbisk::Crypto::encrypt(jpeg.data(), key).value());
    picture->FileType = CloudFileReference::SupportedType::ByteArray;
    return picture;
}

QStringList PictureFiles()
{
    QStringList names;
    for (const QString& path : Files::List(AppInfo::Current().DataDirectory, ".jpg"))
        names << QFileInfo(path).fileName();
    // The files may be listed in any order, so the names are sorted before they are compared.
    names.sort();
    return names;
}

} // namespace

using ExerciseSessionTest = ExerciseSandbox;

TEST_F(ExerciseSessionTest, ASessionIsNumberedAfterThoseHeldAndStoresItsInstances)
{
    StartOffline();
    const VormackBlueprintPtr plan =
        StorePlan("Full Body", {StoreLibraryExercise("Squat"), StoreLibraryExercise("Row")});
    // With no sessions at all, the latest one is null and a day's sum is 0.
    EXPECT_EQ(Sessions().LatestExerciseLog(), nullptr);
    EXPECT_EQ(Sessions().GetCaloriesBurnedByDate(DateTime::Today()), 0);

    const ExerciseLogPtr first = StoreSession(*plan, DateTime::Now());
    // This session is not added to the manager, yet it already has number 2: the number is given
    // at construction, counted from the sessions held then.
    const ExerciseLogPtr second = std::make_shared<ExerciseLog>(*plan);
    EXPECT_EQ(std::tuple(first->LogNumber(), second->LogNumber()), std::tuple(1, 2));
    // The entries are taken from the plan at construction, but no instance counts as saved until
    // UpdateInstanceIDs has run.
    EXPECT_EQ(std::tuple(second->MyVormackBlueprintID(), second->ExerciseLogActive(),
                         second->OriginalExerciseInstancesSaved(), second->NewExerciseBlueprints.size()),
              std::tuple(plan->UniqueID(), false, 0, size_t(2)));
    EXPECT_EQ(first->ExerciseInstanceIDs().size(), 2);
    EXPECT_EQ(first->OriginalExerciseInstancesSaved(), 2);
    EXPECT_EQ(Sessions().LatestExerciseLog(), first);
    EXPECT_EQ(User().CurrentExerciseLog(), first);

    // Callers clear the list between uses.
    first->UpdateInstanceIDs();
    // UpdateInstanceIDs appends and does not replace: the 2 ids from StoreSession and the same 2
    // again make 4.
    EXPECT_EQ(first->ExerciseInstanceIDs().size(), 4);

    // A session stored before the count was kept counts its ids.
    SyncObject::FieldMap fields = first->SyncData();
    // Without the field, the count falls back to the length of the id list, which holds 4 by now.
    fields.Remove("OriginalExerciseInstancesSaved");
    ExerciseLog older;
    ASSERT_TRUE(older.LoadText(RecordFile::Write(fields)));
    EXPECT_EQ(older.OriginalExerciseInstancesSaved(), 4);
    EXPECT_EQ(older.ExerciseInstanceIDs(), first->ExerciseInstanceIDs());

    first->SetExerciseLogActive(false);
    EXPECT_EQ(User().CurrentExerciseLog(), nullptr);
    // Neither change was saved: the caller does that.
    StartOffline();
    // StoreSession marked the session dirty as one of its last steps, and nothing did so
    // afterwards. The file therefore still has 2 ids and the active flag, and the session is
    // current again.
    EXPECT_EQ(Sessions().LatestExerciseLog()->UniqueID(), first->UniqueID());
    EXPECT_EQ(Sessions().GetExerciseLog(first->UniqueID())->ExerciseInstanceIDs().size(), 2);
    EXPECT_NE(User().CurrentExerciseLog(), nullptr);
}

TEST_F(ExerciseSessionTest, TheDiaryCountsTheStoredTotalsOfEachLocalDaysSessions)
{
    StartOffline();
    const DateTime monday(2026, 3, 2);
    // The starts lie close to the edges of the day: 23:30 on Monday counts for Monday with 120,
    // and 00:15 on Tuesday belongs to the next day with 50. Monday's sum is 120 + 80 = 200.
    StoreCompletedSession(monday.AddHours(23.5), 120);
    StoreCompletedSession(monday.AddHours(7), 80);
    StoreCompletedSession(monday.AddDays(1).AddHours(0.25), 50);
    const ExerciseLogPtr first = StoreCompletedSession(monday.AddDays(3), 30);
    // A session moved to a day by the date-only picker starts at midnight, like another one there.
    const ExerciseLogPtr twin = StoreCompletedSession(monday.AddDays(3), 45);

    // A day may be asked for by any time within it, or with a time marked as UTC; the calendar
    // date alone decides. Thursday joins the two sessions that start at the same midnight, 30 + 45
    // = 75.
    const struct {
        DateTime day;
        int calories;
    } days[] = {
        {monday.AddDays(-1), 0},    {monday, 200},
        {monday.AddHours(13), 200}, {monday.AddDays(1).WithKind(DateTimeKind::Utc), 50},
        {monday.AddDays(2), 0},     {monday.AddDays(3), 75},
    };
    for (const auto& day : days)
        EXPECT_EQ(Sessions().GetCaloriesBurnedByDate(day.day), day.calories) << day.day.ToString();

    // Sessions come back by start time, so 80 at 7:00 precedes 120 at 23:30 although it was added
    // later. The two with equal starts must both be kept, in the order they were added.
    const std::vector<ExerciseLogPtr> byDate = Sessions().GetAllExerciseLogsByDate();
    ASSERT_EQ(byDate.size(), 5u);
    EXPECT_EQ(std::tuple(byDate[0]->SavedCaloriesBurned(), byDate[1]->SavedCaloriesBurned(), byDate[3], byDate[4]),
              std::tuple(80, 120, first, twin));

    // The food diary reads the same figure.
    const DayLogPtr log = Logs().CreateLog(monday, true);
    EXPECT_EQ(log->CaloriesBurned(), 200);
    EXPECT_EQ(log->Get<int>("CaloriesBurned"), 200);

    // Each change reaches the figures at once: a total, a start moved to another day, a session added or deleted.
    first->SetSavedCaloriesBurned(40);
    // The new total replaces the old one: 40 + 45 = 85.
    EXPECT_EQ(Sessions().GetCaloriesBurnedByDate(monday.AddDays(3)), 85);
    // The move has to change two days at once: Wednesday gains the 45 and Thursday keeps the other
    // session's 40.
    twin->SetStartExerciseDate(monday.AddDays(2).AddHours(9));
    EXPECT_EQ(std::pair(Sessions().GetCaloriesBurnedByDate(monday.AddDays(2)),
                        Sessions().GetCaloriesBurnedByDate(monday.AddDays(3))),
              std::pair(45, 40));
    StoreCompletedSession(monday.AddHours(12), 10);
    // The day log was created before this session was added and still shows 200 + 10, so it
    // follows the sessions and does not keep the sum from its creation.
    EXPECT_EQ(log->CaloriesBurned(), 210);
    Sessions().DeleteObject(first);
    EXPECT_EQ(Sessions().GetCaloriesBurnedByDate(monday.AddDays(3)), 0);
}

TEST_F(ExerciseSessionTest, TheLatestSessionOfAPlanAndTheClearingOfEverything)
{
    StartOffline();
    const VormackBlueprintPtr used = StorePlan("Used", {StoreLibraryExercise("Curl")});
    const VormackBlueprintPtr unused = StorePlan("Unused", {});
    StoreSession(*used, DateTime(2026, 3, 1, 9));
    // The latest start is stored second of three, so neither the first nor the last one added
    // would be the right answer.
    const ExerciseLogPtr latest = StoreSession(*used, DateTime(2026, 3, 4, 9));
    StoreSession(*used, DateTime(2026, 3, 2, 9));
    EXPECT_EQ(Sessions().GetLatestExerciseLogByVormackBlueprint(*used), latest);
    EXPECT_EQ(Sessions().GetLatestExerciseLogByVormackBlueprint(*unused), nullptr);

    // Each of the three sessions has one instance, so deleting those of the latest leaves 2.
    Sessions().DeleteListedExerciseInstances(latest->ExerciseInstanceIDs());
    EXPECT_EQ(Exercises().ExerciseInstances().size(), 2u);

    Sessions().DeleteAllExerciseLogsLocally();
    EXPECT_TRUE(RecordFiles("ExerciseLog").isEmpty());
    // The files are gone, but the sessions stay in memory: this call clears the disk and not the
    // list.
    EXPECT_EQ(Sessions().Count(), 3);

    // The key has nothing to do with exercises. It shows that this form of the clearing empties
    // the saved settings as a whole.
    SaveSystem::SetString("Unrelated", "value");
    Sessions().ClearAllLocalExerciseData(true);
    EXPECT_FALSE(SaveSystem::KeyExists("LatestExerciseLogID"));
    EXPECT_FALSE(SaveSystem::KeyExists("Unrelated"));
    for (const char* folder : {"VormackBlueprint", "ExerciseBlueprint", "ExerciseInstance"})
        EXPECT_TRUE(RecordFiles(folder).isEmpty()) << folder;
}

TEST_F(ExerciseSessionTest, EachSessionKeepsItsOwnPictureFileAndTakesItAlong)
{
    StartOnline();
    StartOffline();
    const VormackBlueprintPtr plan = StorePlan("Plan", {});
    const ExerciseLogPtr first = StoreSession(*plan, DateTime::Now());
    // The picture is enciphered with the key that the session itself gives, and the file is named
    // after the session's unique id, which no other session shares.
    first->SetSelfie(PictureOfWidth(16, first->SelfieKey()));
    EXPECT_TRUE(first->HasSelfie());
    EXPECT_EQ(PictureFiles(), QStringList{first->UniqueID() + "-Selfie.jpg"});

    // An early version named the file by the number, which a later session is given again after a deletion.
    ASSERT_TRUE(
        Files::WriteAtomically(AppInfo::DataPath("2Selfie.jpg"), PictureOfWidth(24, FitnessUser::ServerID())->Bytes()));
    const ExerciseLogPtr numbered = StoreSession(*plan, DateTime::Now());
    // The rest of the test depends on this number, as the file written above is found by it.
    ASSERT_EQ(numbered->LogNumber(), 2);
    // The old file matches the number, but the record holds no reference to a picture, so the file
    // must not be taken for this session's own.
    EXPECT_FALSE(numbered->HasSelfie());
    EXPECT_TRUE(numbered->SelfieImage().isNull());
    // The session that owns the file has a reference to it.
    numbered->Set("Selfie", std::make_shared<CloudFileReference>("", CloudFileReference::Content{}));
    // The reference has no content of its own; with this status it still counts as a picture, and
    // the image is then read from the file.
    numbered->Selfie()->SetStatus(CloudFileReference::FileStatus::ServerOnly);
    EXPECT_TRUE(numbered->HasSelfie());
    // The width of 24 proves that the old numbered file was read, as the first session's picture
    // is 16 wide.
    EXPECT_EQ(numbered->SelfieImage().width(), 24);

    // A reference without content clears the picture. The old numbered file goes too, while the
    // file of the other session stays.
    numbered->SetSelfie(
        std::make_shared<CloudFileReference>(numbered->SelfieFileName(), CloudFileReference::Content{}));
    EXPECT_FALSE(numbered->HasSelfie());
    EXPECT_EQ(PictureFiles(), QStringList{first->UniqueID() + "-Selfie.jpg"});

    Sessions().DeleteObject(first);
    EXPECT_TRUE(PictureFiles().isEmpty());
}

TEST_F(ExerciseSessionTest, APictureTakenBeforeTheSessionReachedTheServerStaysReadable)
{
    StartOnline();
    ConvertAccount();
    StartOffline();
    const VormackBlueprintPtr plan = StorePlan("Plan", {});
    const ExerciseLogPtr session = StoreSession(*plan, DateTime::Now());
    ASSERT_TRUE(session->ServerID().isEmpty());
    const QString keyOffline = session->SelfieKey();
    // Without a server id of its own, the session falls back on the id of the user as its key.
    EXPECT_EQ(keyOffline, FitnessUser::ServerID());
    session->SetSelfie(PictureOfWidth(16, keyOffline));

    StartOnline();
    // The session is fetched again by its id, because the pointer from before the start belongs to
    // the earlier model.
    const ExerciseLogPtr registered = Sessions().GetExerciseLog(session->UniqueID());
    ASSERT_NE(registered, nullptr);
    ASSERT_FALSE(registered->ServerID().isEmpty());
    EXPECT_NE(registered->SelfieKey(), keyOffline);
    // The picture was enciphered under the old key and the session now gives another one, yet the
    // picture must still open. Anyone changing how the key is made has to keep this passage from
    // one key to the other.
    EXPECT_EQ(registered->SelfieImage().width(), 16);

    // Offline, the key is made from the id that the file remembers.
    StartOffline();
    const ExerciseLogPtr reloaded = Sessions().GetExerciseLog(session->UniqueID());
    EXPECT_EQ(reloaded->SelfieKey(), registered->SelfieKey());
    // A second picture, with a width of its own, shows that writing and reading under the new key
    // also agree offline.
    reloaded->SetSelfie(PictureOfWidth(32, reloaded->SelfieKey()));
    EXPECT_EQ(reloaded->SelfieImage().width(), 32);
}

TEST_F(ExerciseSessionTest, EntriesAndInstancesThatWereNeverSavedAreSavedWithTheirIDs)
{
    StartOffline();
    // The plan is built by hand because StorePlan marks its entries dirty, and this test needs an
    // entry that was not marked.
    const auto plan = std::make_shared<VormackBlueprint>();
    Exercises().AddVormack(plan);
    plan->Exercises.push_back(std::make_shared<ExerciseBlueprint>(*StoreLibraryExercise("Lunge", "Legs")));
    // Listing the entry's id must also save the entry. Otherwise the plan would point to a record
    // that is missing after a restart.
    plan->SaveAllBlueprintIDs();
    auto session = std::make_shared<ExerciseLog>(*plan);
    Sessions().AddObject(session);
    session->NewExerciseInstances.push_back(std::make_shared<ExerciseInstance>(*plan->Exercises.front()));
    // The same rule holds for instances: gathering the ids saves those that have no file yet. The
    // session itself still has to be marked dirty to store the list.
    session->UpdateInstanceIDs();
    session->SetDirty(true);

    StartOffline();
    const VormackBlueprintPtr restored = Exercises().GetVormack(plan->UniqueID());
    ASSERT_NE(restored, nullptr);
    // A loaded plan has its ids, and this call turns them into entries again.
    restored->RestoreExerciseBlueprints();
    ASSERT_EQ(restored->Exercises.size(), 1u);
    EXPECT_EQ(restored->Exercises.front()->DisplayName(), "Lunge");
    // On an empty list value(0) gives an empty id and does not abort, so a lost instance is
    // reported by the assertion below.
    const QString instanceID = Sessions().GetExerciseLog(session->UniqueID())->ExerciseInstanceIDs().value(0);
    ASSERT_NE(Exercises().GetInstance(instanceID), nullptr);
    EXPECT_EQ(Exercises().GetInstance(instanceID)->DisplayName(), "Lunge");
}

TEST_F(ExerciseSessionTest, APictureDeletedOfflineGoesFromTheServerAfterARestart)
{
    StartOnline();
    const ExerciseLogPtr session = StoreSession(*StorePlan("Plan", {}), DateTime::Now());
    // The session is registered before the picture is set, so that the key is the one made for a
    // session known to the server. The second wait lets the upload finish, after which the
    // reference has its URL.
    Settle();
    session->SetSelfie(PictureOfWidth(16, session->SelfieKey()));
    Settle();
    ASSERT_FALSE(session->Selfie()->URL().isEmpty());
    ASSERT_TRUE(OwnedOnServer("ExerciseLog").front()->HasValue("Selfie"));

    // Later than the server's copy, so that the device's wins when they meet.
    Clock::Advance(TimeSpan::FromMinutes(5));
    GoOffline();
    // A removal is itself a reference, marked Removed and without content. It stays in the record
    // as a note of what the server has yet to be told.
    auto removed = std::make_shared<CloudFileReference>();
    removed->Filename = session->SelfieFileName();
    removed->Removed = true;
    session->SetSelfie(removed);
    // The device's file goes at once, without waiting for the server.
    EXPECT_TRUE(PictureFiles().isEmpty());

    StartOffline();
    // The removal must have been stored with the session to survive this restart; only then can
    // the next online start pass it on.
    EXPECT_FALSE(Sessions().GetExerciseLog(session->UniqueID())->HasSelfie());
    StartOnline();
    EXPECT_FALSE(OwnedOnServer("ExerciseLog").front()->HasValue("Selfie"));
}

TEST_F(ExerciseSessionTest, TheHistoryReadLaterHoldsEverySessionsExercisesInTheOrderOfAStart)
{
    StartOffline();
    const VormackBlueprintPtr plan = StorePlan("Legs", {StoreLibraryExercise("Squat"), StoreLibraryExercise("Lunge")});
    QStringList performed;
    // Forty sessions with two exercises each give the 80 performed exercises counted below.
    for (int day = 0; day < 40; ++day) {
        const ExerciseLogPtr session = StoreSession(*plan, DateTime(2025, 1, 1).AddDays(day));
        session->SetExerciseLogActive(false);
        session->SetDirty(true);
        performed << session->ExerciseInstanceIDs();
    }
    // This exercise shares its name with an entry of the plan, so that the lookup by name has more
    // than one candidate.
    auto own = std::make_shared<CustomExercise>();
    own->SetDisplayName("Lunge");
    own->SetDirty(true);
    Exercises().AddObject(own);
    // A start reads the folders in this order, each as it is listed.
    QStringList order;
    // The expected list has 2 entries, 80 instances and 1 own exercise. The library exercises are
    // absent because StoreLibraryExercise does not mark them dirty, and they do not come back
    // after a restart.
    for (const char* folder : {"ExerciseBlueprint", "ExerciseInstance", "CustomExercise"})
        for (const QString& path : Files::List(AppInfo::DataPath(folder), ".json"))
            order << SaveableSyncObject::CreateFromFile<BaseExercise>(path)->UniqueID();

    QStringList unread;
    // The connection is made anew after each start, since it belongs to the database of that
    // start. Every instance added from then on is struck off, so unread holds those still waiting
    // on the disk.
    const auto restart = [&] {
        StartOffline();
        unread = performed;
        QObject::connect(&Exercises(), &ExerciseDatabase::itemAdded, &Exercises(), [&](const SaveablePtr& record) {
            if (dynamic_cast<const ExerciseInstance*>(record.get()))
                unread.removeOne(record->UniqueID());
        });
    };
    // A name that the plans hold is found among them; asked for a performed exercise, the database reads them all.
    restart();
    EXPECT_EQ(Exercises().GetByName("Lunge")->UniqueID(), plan->Exercises[1]->UniqueID());
    // All 80 are still unread, so finding the name among the entries did not touch the history.
    EXPECT_EQ(unread.size(), 80);
    const QStringList firstSession = Sessions().GetAllExerciseLogsByDate().front()->ExerciseInstanceIDs();
    // Asking for a single performed exercise brings in all of them, not just the one asked for.
    ASSERT_NE(Exercises().GetInstance(firstSession.front()), nullptr);
    EXPECT_TRUE(unread.isEmpty());
    QStringList held;
    for (const BaseExercisePtr& exercise : Exercises().GetAll())
        held << exercise->UniqueID();
    // The late instances must stand between the entries and the own exercise, as if they had been
    // read at the start. Simply appending them would put them last.
    EXPECT_EQ(held, order);
    EXPECT_EQ(Exercises().CustomExercises().size(), 1u);

    // Left alone, it reads them over the frames after the next scene has loaded.
    restart();
    // The signal is sent by hand in place of a real change of scene. The reading is spread over
    // frames, so the test has to step through some before it looks.
    emit SceneManager::Instance().sceneLoaded("Plans");
    StepFrames(10);
    EXPECT_TRUE(unread.isEmpty());

    // One that is still on the disk can be deleted.
    restart();
    // The exercise is deleted while its record is still unread. It must vanish from the disk and
    // must not return when the others are read, which leaves 80 - 1 = 79 in both places.
    Exercises().DeleteObjectByID(firstSession.back());
    EXPECT_EQ(Exercises().ExerciseInstances().size(), 79u);
    EXPECT_EQ(RecordFiles("ExerciseInstance").size(), 79);
}
