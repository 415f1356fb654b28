/*
 * Breaks the app's storage in the middle of its work and checks what the disk holds afterwards.
 * Two tests start the driver program as a child process on a data folder, kill it at a random
 * moment, and then open the same folder in the test process to compare its records. The first of
 * them is driven by a table of cases, each pairing a script of repeated changes with a function
 * that names the changes found on the device. The last test keeps the app in the test process and
 * makes its writes fail, through guards that lift the fault when they go out of scope.
 */
#include "backend/records/RecordFile.h"
#include "backend/services/SaveSystem.h"
#include "base/AppInfo.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "faults/FaultSandbox.h"
#include "model/diary/FastLogManager.h"
#include "model/diary/NutritionGoalManager.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/exercise/ExerciseLogManager.h"
#include "model/food/CustomFood.h"
#include "model/food/FoodDatabase.h"

#include <QDirIterator>
#include <QProcess>
#include <csignal>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using DeviceFaults = FaultSandbox;

/// A change that a person makes again and again in the real app, and what the device holds of such changes.
struct KillCase {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    // Used for the test process and the child alike, so that both open the folder as the same
    // edition.
    const char* edition;
    /// Puts what the changes need on the first device, beside the returning diet user.
    void (*prepare)() = nullptr;
    /// The way from where the app opens to where the changes are made.
    QByteArray toScreen;
    /// One change or a few, each followed by a `dump` of the screen that shows it. A dump holds `seen` once.
    QByteArray change;
    // Its occurrences in the child's output are counted as changes shown, so it must not turn up
    // outside the dumps.
    QByteArray seen;
    /// The commands that finish what a kill left under way, such as a running fast, back where the app opens.
    QByteArray (*unfinished)() = nullptr;
    /// A name for each change that the device holds.
    QStringList (*held)();
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KillCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const KillCase& kill, std::ostream* out)
{
    *out << kill.name;
}

/// One library exercise of three sets of five.
void StorePushUpPlan()
{
    auto plan = std::make_shared<VormackBlueprint>();
    plan->SetName("Push Day");
    auto entry = std::make_shared<ExerciseBlueprint>(*ExerciseDatabase::Instance->GetByName("Push-Up"));
    entry->SetGoalSets(3);
    // RepsAddedToTheGoal subtracts this same five, and the session script waits for "1/3", which
    // comes from the three sets. Change them together.
    entry->SetGoalReps(5);
    entry->SetExerciseOrderIndex(0);
    entry->SetDirty(true);
    plan->Exercises.push_back(entry);
    plan->SetDirty(true);
    ExerciseDatabase::Instance->AddVormack(plan);
    plan->SaveAllBlueprintIDs();
}

// The water and salt case never begins a fast, and WaterAndSalt dereferences the latest one, so
// that case depends on this having run.
void StoreRunningFast()
{
    auto fast = std::make_shared<FastLog>(DateTime::UtcNow().AddHours(-1), 16, FastLog::NoWeight, false);
    fast->SetDirty(true);
    FastLogManager::Instance->AddObject(fast);
}

/// The schedule's one-time hint would lie over the summary's button.
void StoreScheduleHintSeen()
{
    SaveSystem::SetBool("SeenSchedTutorial", true);
}

// Turns an amount into distinct names, so that amounts and record IDs can be counted alike:
// "water" and 3 give "water 0", "water 1" and "water 2". Zero gives an empty list.
QStringList Numbered(const QString& name, qsizetype count)
{
    QStringList names;
    for (qsizetype number = 0; number < count; ++number)
        names.append(name + u' ' + QString::number(number));
    return names;
}

// Goes by the ID of each entry and not by the food, since the script logs the same apple over and
// over.
QStringList FoodsEaten()
{
    QStringList entries;
    for (const DayLogPtr& log : FoodLogManager::Instance->GetLogsInRange(DateTime::MinValue(), DateTime::MaxValue())) {
        for (const EatenFood& entry : log->FoodToday())
            entries.append(entry.InstanceID);
    }
    return entries;
}

QStringList OwnFoods()
{
    QStringList ids;
    for (const CustomFoodPtr& food : FoodDatabase::Instance->CustomFoods())
        ids.append(food->ID());
    return ids;
}

QStringList DietGoals()
{
    QStringList ids;
    for (const NutritionGoalPtr& goal : NutritionGoalManager::Instance->GetAll())
        ids.append(goal->UniqueID());
    return ids;
}

// A finished fast gives two names and a running one gives one, to match the script's two dumps for
// each fast. Two finished and one running make five.
QStringList FastsBegunAndEnded()
{
    QStringList changes;
    for (const FastLogPtr& fast : FastLogManager::Instance->GetAll()) {
        changes.append(fast->UniqueID() + " began");
        if (!fast->FastActive())
            changes.append(fast->UniqueID() + " ended");
    }
    return changes;
}

// A kill can leave a fast running, and the next round's script expects to begin where a new one
// can be started. This ends the fast first, with a dump of its own because the ending is a change
// that will be counted too. With no fast running it adds nothing.
QByteArray EndRunningFast()
{
    const FastLogPtr latest = FastLogManager::Instance->LatestLog();
    if (!latest || !latest->FastActive())
        return {};
    return "tap End Fast\ntap Yes\nsee Fast Summary\ndump\ntap Start a New Fast\nsee Start a Fast\n";
}

// Half a glass counts as one change and so does a gram of salt: 1.5 glasses and 2 grams give three
// names for water and two for salt.
QStringList WaterAndSalt()
{
    const FastLogPtr fast = FastLogManager::Instance->LatestLog();
    return Numbered("water", qsizetype(fast->WaterGlasses() * 2)) + Numbered("salt", qsizetype(fast->SaltGrams()));
}

QStringList SessionsBegunRecordedAndEnded()
{
    QStringList changes;
    for (const ExerciseLogPtr& session : ExerciseLogManager::Instance->GetAll()) {
        changes.append(session->UniqueID() + " began");
        for (const QString& id : session->ExerciseInstanceIDs()) {
            // A set that still reads "0" has not been recorded. Reps of "5", "0", "0" give 3 - 2 =
            // 1 name.
            if (const ExerciseInstancePtr performed = ExerciseDatabase::Instance->GetInstance(id))
                changes += Numbered(id + " set", performed->Reps().size() - performed->Reps().count("0"));
        }
        if (!session->ExerciseLogActive())
            changes.append(session->UniqueID() + " ended");
    }
    return changes;
}

// The counterpart of EndRunningFast: ends a session that a kill left open, dumps once for that
// change and returns to the list of plans, where the script starts.
QByteArray EndRunningSession()
{
    if (!ExerciseLogManager::Instance->CurrentExerciseLog())
        return {};
    return "tap End Vormack\ntap Yes\nsee Log \ndump\ntap Plans\nsee My Vormacks\n";
}

// The plan's exercises have to be restored before they can be read. The goal starts at five and
// each change adds one, so a goal of 8 gives three names.
QStringList RepsAddedToTheGoal()
{
    const VormackBlueprintPtr plan = ExerciseDatabase::Instance->Vormacks().front();
    plan->RestoreExerciseBlueprints();
    return Numbered("rep", plan->Exercises.front()->GoalReps() - 5);
}

// A script is repeated within one run, so it has to finish on the screen where it began. It also
// needs one dump for each name that its changes add to `held`, or the counts drift apart.
const KillCase killCases[] = {
    {.name = "FoodsLogged",
     .edition = "Tressin",
     .change = "tap Apple\ntap Log Food\ndump\n",
     .seen = "@CalorieText",
     .held = FoodsEaten},
    {.name = "OwnFoodsSaved",
     .edition = "Tressin",
     .change = "tap @CreateFoodButton\ntype Soup\nkey Enter\ntap Done\ntap @SaveButton\nsee Log Food\ndump\ntap Back\n",
     .seen = "@PreviewFoodNameText",
     .held = OwnFoods},
    {.name = "DietGoalsSaved",
     .edition = "Tressin",
     .toScreen = "tap Menu\ntap Nutrition Goals\n",
     .change = "tap Add Goal\nsee Edit Goal\ntap @SaveButton\nsee Nutrition Goals\ndump\n",
     .seen = "@AddGoalButton",
     .held = DietGoals},
    {.name = "FastsBegunAndEnded",
     .edition = "Ildrun",
     .prepare = StoreScheduleHintSeen,
     .change = "tap 16\nsee 16 Hour Fast\ndump\ntap End Fast\ntap Yes\nsee Fast Summary\ndump\n"
               "tap Start a New Fast\nsee Start a Fast\n",
     .seen = "@ToolbarButtonsPanel",
     .unfinished = EndRunningFast,
     .held = FastsBegunAndEnded},
    {.name = "WaterAndSaltOfAFast",
     .edition = "Ildrun",
     .prepare = StoreRunningFast,
     .change = "tap @WaterGlass\ndump\ntap @SaltShaker\ndump\n",
     .seen = "@ToolbarButtonsPanel",
     .held = WaterAndSalt},
    {.name = "SessionsBegunRecordedAndEnded",
     .edition = "Vormack",
     .prepare = StorePushUpPlan,
     .change = "tap Push Day\ntap Yes\nsee 0% Complete!\ndump\ntap @SetTile_Set 1\nsee 1/3\ndump\n"
               "tap End Vormack\ntap Yes\nsee Log \ndump\ntap Plans\nsee My Vormacks\n",
     .seen = "@ToolbarPanel",
     .unfinished = EndRunningSession,
     .held = SessionsBegunRecordedAndEnded},
    {.name = "ExerciseGoalsSaved",
     .edition = "Vormack",
     .prepare = StorePushUpPlan,
     .toScreen = "tap Edit Push Day\nsee Edit Vormack\n",
     .change = "tap @GoalsButton0\ntap @MainRepsUp\ntap @SaveButton\nsee Edit Vormack\ndump\n",
     .seen = "@ToolbarPanel",
     .held = RepsAddedToTheGoal},
};

class KillFaults : public FaultSandbox, public testing::WithParamInterface<KillCase> {};

// Each round lets a child process make changes, kills it, and reopens its folder here. What was
// shown must be there, and at most one change more. The six rounds build on one another, so damage
// that only a later start brings out is caught too.
TEST_P(KillFaults, WhatTheScreenShowedOutlivesAKillAtAnyMoment)
{
    const KillCase& kill = GetParam();
    AppInfo::Current().ProductName = kill.edition;
    StartDiet();
    if (kill.prepare)
        kill.prepare();
    Settle();
    const QString folder = AppInfo::Current().DataDirectory;
    // The returning user may already have records of the kind, so changes are counted from here
    // and not from zero.
    qsizetype stored = kill.held().size();
    QByteArray unfinished;
    DateTime now(2026, 3, 7, 11, 0);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        // Moves this process to another device's folder, so that the child alone works on the one
        // under test.
        Restart("elsewhere");
        QProcess app;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TZ", "UTC");
        app.setProcessEnvironment(environment);
        app.start(QCoreApplication::applicationDirPath() + "/drive",
                  {"--offline", "--edition", kill.edition, "--now", now.ToString(u"yyyy-MM-dd'T'HH:mm"), "--data-dir",
                   folder});
        // A hundred repeats are far more than the few that are waited for, so the app is still
        // making changes when the kill comes.
        app.write(unfinished + kill.toScreen + kill.change.repeated(100));

        // Each dump shows one change more. The kill falls somewhere in the making of the next one.
        QByteArray output;
        const auto shown = [&] { return int(output.count(kill.seen)); };
        QElapsedTimer lastChange;
        // The timer starts when one dump fewer than wanted has been seen, and so measures how long
        // the last change took. With three wanted, it runs from the second dump to the third.
        for (const int wanted = 2 + Below(3); shown() < wanted; output += app.readAllStandardOutput()) {
            if (shown() < wanted - 1)
                lastChange.invalidate();
            else if (!lastChange.isValid())
                lastChange.start();
            ASSERT_TRUE(app.waitForReadyRead(120'000))
                << app.errorString().toStdString() << ", exit " << app.exitCode() << '\n'
                << output.toStdString() << app.readAllStandardError().toStdString();
        }
        // The next change should take about as long as the last, so a random part of that time
        // lands inside it. The 50 milliseconds serve when several dumps came in one read and the
        // timer never started. Running into the timeout is the expected outcome here.
        app.waitForFinished(Below(lastChange.isValid() ? lastChange.elapsed() + 1 : 50));
        app.kill();
        app.waitForFinished();
        // Dumps printed between the last read and the kill count as shown too, so they are
        // collected before the comparison.
        output += app.readAllStandardOutput();

        // A record cut off in the middle of a write would fail to read here, even if the app
        // itself would pass over it.
        for (QDirIterator files(folder, {"*.json"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            EXPECT_TRUE(RecordFile::Read(*Files::Read(files.next()))) << files.filePath().toStdString();
        // Later than all that the app did, as the clock of a phone would be.
        Clock::Set(now.AddHours(1));
        // The first child starts at 11:00, its folder is checked at 12:00, and the next child
        // starts at 13:00, so time only moves forward for the records.
        now = now.AddHours(2);
        Relaunch(false);
        QStringList changes = kill.held();
        // A change stored twice would otherwise make up for a lost one in the counts below.
        EXPECT_EQ(changes.removeDuplicates(), 0);
        // The change in hand may be on the disk without having been shown.
        EXPECT_GE(changes.size(), stored + shown());
        // With 4 stored before and 3 shown, 7 or 8 are right: 6 would be a loss, and 9 a change
        // that was never asked for.
        EXPECT_LE(changes.size(), stored + shown() + 1);
        stored = changes.size();
        // Asked of the reopened diary, since only that tells whether the kill fell before or after
        // the ending was stored.
        unfinished = kill.unfinished ? kill.unfinished() : QByteArray();
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, KillFaults, testing::ValuesIn(killCases),
                         [](const testing::TestParamInfo<KillCase>& kill) { return kill.param.name; });

TEST_F(DeviceFaults, ADownloadKilledAtAnyMomentLeavesWholeFilesAndEndsAtTheNextStart)
{
    StartDietOnline();
    // Two entries on each of 28 days and 150 foods give the download enough files for a kill to
    // fall among them.
    for (int day = 0; day < 28; ++day) {
        EatOn(day);
        EatOn(day, "banana");
    }
    for (int number = 0; number < 150; ++number) {
        const auto food = std::make_shared<CustomFood>();
        food->SetDisplayName("Own food " + QString::number(number));
        food->SetCalories(100 + number);
        food->SetDirty(true);
        FoodDatabase::Instance->AddObject(food);
    }
    Settle();
    const Diary diary = DiaryOnDevice();
    QStringList foods = OwnFoods();
    // Only the set of foods matters, not the order in which a device lists them, so both sides are
    // sorted.
    foods.sort();
    const QString email = ConvertAccount();

    // A new device that has logged in, and holds nothing of the account's records yet.
    Launch(true, "second");
    SignIn(email);
    Settle();
    const QString folder = AppInfo::Current().DataDirectory;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Restart("elsewhere");
        // Emptied in each round so that the download has to fetch these records again. The rest of
        // the folder, with the login, stays.
        for (const char* records : {"DayLog", "CustomFood"})
            ASSERT_TRUE(QDir(folder + u'/' + records).removeRecursively());
        QProcess app;
        app.start(QCoreApplication::applicationDirPath() + "/drive",
                  {"--server", TestServerUrl(), "--data-dir", folder});
        // Up to 200 seconds of waiting keep the app running well past the latest kill, at about
        // four and a half seconds.
        app.write(QByteArray("wait 0.1\n").repeated(2000));
        // Somewhere in the start, or in the download that follows it.
        ASSERT_TRUE(app.waitForStarted());
        app.waitForFinished(500 + Below(4000));
        app.kill();
        app.waitForFinished();

        for (const char* records : {"DayLog", "CustomFood"}) {
            // The download may have got only part of the way, so files can be absent at this
            // point, but those that exist must be whole.
            for (QDirIterator files(folder + u'/' + records, {"*.json"}, QDir::Files); files.hasNext();)
                EXPECT_TRUE(RecordFile::Read(*Files::Read(files.next()))) << files.filePath().toStdString();
        }
        // This start is left to finish the download, after which the device must hold just what
        // the first one held.
        Relaunch(true, "second");
        EXPECT_EQ(DiaryOnDevice(), diary);
        QStringList held = OwnFoods();
        held.sort();
        EXPECT_EQ(held, foods);
    }
}

/// No file can grow while it lives.
class FullDisk {
public:
    // Lowers only the soft limit, to 64 bytes, and keeps the hard one, so that the destructor may
    // raise it again without special rights. The limit holds for the whole process.
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit tight{64, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    // The limit is lifted before the signal gets its old handler back, so no write can meet the
    // limit with the default action in place.
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_limit{};
    // By default this signal ends the process; ignored, it lets the write fail with an error that
    // the app can report. As a member initializer it takes effect before the constructor's body
    // sets the limit.
    sighandler_t m_handler = std::signal(SIGXFSZ, SIG_IGN);
};

/// The data folder can be read and not written while it lives, also by root.
class ReadOnlyFolder {
public:
    ReadOnlyFolder()
    {
        Chmod("a+rX,a-w");
        // Permission bits do not hold root back, so file access switches to a user other than
        // root. That is why the mode above also grants reading to all, and entering to folders
        // through the capital X.
        setfsuid(65534);
    }
    ~ReadOnlyFolder()
    {
        // The effective user was never changed, so it still tells which user to go back to.
        setfsuid(geteuid());
        Chmod("u+w");
    }

private:
    // Starts above the data folder and goes down through it, because creating or replacing a file
    // takes write permission on its folder and not on the file.
    static void Chmod(const QString& mode) { QProcess::execute("chmod", {"-R", mode, AppInfo::DataPath("..")}); }
};

TEST_F(DeviceFaults, AFullOrReadOnlyDiskIsReportedAndLeavesTheEarlierFile)
{
    StartDiet();
    const QString path = EatOn(0)->SavePath();
    const LogCapture expectedErrors;
    for (const bool full : {true, false}) {
        Relaunch(false);
        Driver& app = OpenWindow();
        const auto earlier = Files::Read(path);
        const int entries = LocalUser::Instance->CurrentLog()->FoodCount();
        app.Tap("Apple");
        {
            // The pointer to void gives both guards one type, and still runs the right destructor
            // when the block ends, since a shared_ptr remembers how to delete what it was made
            // with.
            const std::shared_ptr<void> fault =
                full ? std::shared_ptr<void>(std::make_shared<FullDisk>()) : std::make_shared<ReadOnlyFolder>();
            app.Tap("Log Food");
            app.See("could not be saved on this device");
            app.Tap("OK");
        }
        // Compared byte for byte, and before the wait below, because the later save rewrites the
        // file. A save that emptied the file before failing would show here.
        EXPECT_EQ(Files::Read(path), earlier);

        // Once there is room again, the entry that was held in memory is written without being asked for.
        app.Wait(60);
        // Drops what was held in memory, so that the count can only come from the disk.
        Relaunch(false);
        EXPECT_EQ(LocalUser::Instance->CurrentLog()->FoodCount(), entries + 1);
    }
}

} // namespace
