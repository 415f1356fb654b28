/*
 * Puts the full start-up through first runs, returning users, lost networks, failing servers and a
 * folder that cannot be written. A test usually prepares an account or diary, launches again under
 * changed conditions, and waits for the diet screen before comparing the local diary with the
 * server's. Where a server has to misbehave, a FaultyProxy stands in between, and its address must
 * be in m_serverUrl before the first launch. Heal and Release then bring the server back, so that
 * catching up can be checked too.
 */
#include "StartupFixture.h"
#include "backend/services/SaveSystem.h"
#include "base/AppInfo.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "daylog/day/FoodLogWindow.h"
#include "model/diary/NutritionGoalManager.h"
#include "shell/startup/StartScreen.h"
#include "support/FaultyProxy.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/Popup.h"

using testing::ElementsAre;

class QuickStartTest : public StartupFixture {};

TEST_F(QuickStartTest, AFirstRunEndsWithAGoalAndHidesWhatDoesNotSuitTheEdition)
{
    const struct {
        QString edition;
        bool hidesBread;
    } cases[] = {{"Tressin", false}, {"Zolvi", true}, {"Quandel", true}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.edition.toStdString());
        AppInfo::Current().ProductName = expected.edition;
        // The edition is passed as the second argument too, so each round begins as a first run
        // and the Relaunch below finds what that run left.
        Launch(false, expected.edition);
        SkipToDiet();

        EXPECT_EQ(NutritionGoalManager::Instance->Count(), 1);
        EXPECT_TRUE(User().NutritionGoal());
        EXPECT_EQ(User().HiddenFoods().contains("bread"), expected.hidesBread);
        EXPECT_FALSE(User().HiddenFoods().contains("egg"));
        // The fallback is true, so this also holds when the key was never written; only a stored
        // false would fail.
        EXPECT_TRUE(SaveSystem::GetBool("ShowIntroTutorial", true)) << "It is kept for the first start online";

        Relaunch(false, expected.edition);
        // Starting again must add neither a second goal nor a second log for the day.
        EXPECT_EQ(NutritionGoalManager::Instance->Count(), 1);
        EXPECT_EQ(FoodLogManager::Instance->GetLogCount(), 1);
    }
}

TEST_F(QuickStartTest, AReturningUserWithoutADayLogGetsTodaysWhenOffline)
{
    StartDietOnline();
    // The user stays while the managers' local data goes, so the offline start has to make today's
    // log itself.
    SaveableManagerBase::ClearLocalDataForAllManagers();

    Relaunch(false);
    ASSERT_TRUE(User().LogSet());
    EXPECT_EQ(User().CurrentLog()->LogDate(), DateTime(2026, 3, 7));
}

TEST_F(QuickStartTest, ALostConnectionStartsASetUpOverButLeavesAFinishedOneAlone)
{
    StartDietOnline();
    Launch(true);
    // A QPointer turns null when its object is destroyed, which is how the test sees that the
    // start-up was replaced.
    const QPointer<QuickStart> first = QuickStart::Instance;
    ASSERT_TRUE(first && !first->IsStarted());
    // With true the unfinished start stays as it is; with false it is torn down and a new one
    // takes its place. Once started, not even false may touch it.
    first->OnConnectionLostUponSetup(true);
    StepFrames();
    EXPECT_EQ(QuickStart::Instance, first);
    first->OnConnectionLostUponSetup(false);
    ASSERT_TRUE(RunUntil([&] { return !first; }));

    AwaitDiet();
    const QPointer<QuickStart> started = QuickStart::Instance;
    ASSERT_TRUE(started && started->IsStarted());
    started->OnConnectionLostUponSetup(false);
    StepFrames();
    EXPECT_EQ(QuickStart::Instance, started);
}

TEST_F(QuickStartTest, TheStartScreenSaysWhetherItSyncsOrWorksOffline)
{
    StartDietOnline();
    for (const bool reachable : {true, false}) {
        SCOPED_TRACE(reachable ? "online" : "offline");
        Launch(reachable);
        // Each message is collected as it changes, because the syncing line can be gone again by
        // the time the app is open.
        QStringList lines;
        QObject::connect(QuickStart::Instance, &QuickStart::messageChanged,
                         [&] { lines.append(QuickStart::Instance->Message()); });
        AwaitDiet();
        EXPECT_EQ(lines.contains("Syncing to cloud..."), reachable) << lines.join(" | ").toStdString();
        EXPECT_EQ(QuickStart::Instance->IsWorkingOffline(), !reachable);
    }

    Launch(false, "new");
    // More than one state means that something has opened over the start screen, so that screen is
    // looked up on the stack and not taken from the top.
    ASSERT_TRUE(RunUntil([] { return UIManager::ManagerInstance && UIManager::ManagerInstance->Stack().size() > 1; }));
    const StartScreen* start = UIManager::ManagerInstance->FindOnStack<StartScreen>();
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->IsOffline());
    EXPECT_NE(start->Message(), "Syncing to cloud...");
}

TEST_F(QuickStartTest, TheStartScreenShowsItsMarkOnlyWhenTheStartWaitsOnMoreThanTheDevice)
{
    FaultyProxy proxy;
    m_serverUrl = proxy.Url();
    StartDietOnline();
    for (const bool waits : {false, true}) {
        SCOPED_TRACE(waits ? "a server that hangs" : "offline");
        // Only the second round waits on a server: its requests for users hang, while the first
        // round is offline and needs nothing but the device.
        if (waits)
            proxy.Spoil(FaultyProxy::Hang, {}, "users");
        Launch(waits);
        QPointer<StartScreen> start;
        ASSERT_TRUE(RunUntil([&] {
            // The manager and the start-up appear at some point during the launch, so both are
            // checked on each try.
            start = UIManager::ManagerInstance ? UIManager::ManagerInstance->FindOnStack<StartScreen>() : nullptr;
            return start && QuickStart::Instance;
        }));
        // Watching must begin while the diary is still being read; otherwise an early reveal could
        // be missed.
        ASSERT_TRUE(QuickStart::Instance->IsReadingDiary());
        bool revealed = start->IsRevealed();
        bool revealedWhileReading = revealed;
        // Both flags stay true once set, so even a mark that shows briefly is caught. The second
        // one is set only if the mark shows while the diary is being read.
        QObject::connect(start, &UIState::changed, [&] {
            revealed = revealed || start->IsRevealed();
            revealedWhileReading =
                revealedWhileReading || (start->IsRevealed() && QuickStart::Instance->IsReadingDiary());
        });
        if (waits) {
            // A held request proves that the start is now waiting on the server, which is when the
            // mark has to be visible.
            ASSERT_TRUE(RunUntil([&] { return proxy.HeldCount() > 0; }));
            StepFrames();
            EXPECT_TRUE(start && start->IsRevealed());
            proxy.Heal();
            proxy.Release();
        }
        AwaitDiet();
        EXPECT_EQ(revealed, waits);
        EXPECT_FALSE(revealedWhileReading);
    }
}

TEST_F(QuickStartTest, AStillAppRunsNoFrames)
{
    StartDietOnline();
    for (const bool reachable : {true, false}) {
        Relaunch(reachable);
        // Half a minute lets timers left over from the start run out; afterwards no frame may be
        // wanted and no call may be pending.
        PassTime(30);
        Settle();
        EXPECT_FALSE(FrameLoop::Instance().WantsFrame());
        EXPECT_EQ(FrameLoop::Instance().SecondsToNextCall(), std::nullopt);
    }
}

TEST_F(QuickStartTest, OpensOnLocalDataWhenTheServerFailsAndCatchesUpOnceItIsBack)
{
    FaultyProxy proxy;
    m_serverUrl = proxy.Url();
    StartDietOnline();
    const std::pair<FaultyProxy::Fault, QByteArray> faults[] = {
        {FaultyProxy::Refuse, ""},
        {FaultyProxy::HtmlPage, ""},
        {FaultyProxy::Hang, ""},
        {FaultyProxy::ServerError, "users"},
        {FaultyProxy::Hang, "users"},
        {FaultyProxy::ServerError, "classes/DayLog"},
        {FaultyProxy::Hang, "classes/DayLog"},
    };
    // Counts over all rounds, as the diary is kept: the third round opens with 2 entries and must
    // end with 3 on the server.
    int eaten = 0;
    for (const auto& [fault, path] : faults) {
        SCOPED_TRACE(testing::Message() << "fault " << fault << " at " << path.toStdString());
        proxy.Spoil(fault, {}, path);
        Launch(true);
        // A hang at a named path counts only once a request is held there. After 15.5 more seconds
        // the start has to give up on it and be open within 5.
        if (fault == FaultyProxy::Hang && !path.isEmpty()) {
            ASSERT_TRUE(RunUntil([&] { return proxy.HeldCount() > 0; }));
            PassTime(15.5);
        }
        ASSERT_TRUE(RunUntil([] { return QuickStart::Instance->IsStarted(); }, 5));
        EXPECT_EQ(EatenToday().size(), eaten);
        // Eaten while the fault still lasts, so this entry can reach the server only by catching
        // up later.
        Eat("egg");
        ++eaten;

        proxy.Heal();
        proxy.Release();
        Settle();
        // The added time lets a delayed upload come due before the server is checked.
        PassTime(10.5);
        Settle();
        // One element means one day log: its entries must have been merged and not spread over
        // duplicates.
        EXPECT_THAT(EntriesOnServer(), ElementsAre(eaten));
    }
}

TEST_F(QuickStartTest, AnOfflineDiaryOpensWhenItsAccountCannotBeMade)
{
    FaultyProxy proxy;
    m_serverUrl = proxy.Url();
    // The diary is first made offline, so the next launch still has an account to create.
    StartDiet();
    Eat("egg");

    // Only the POST that creates the user fails; the egg eaten earlier must still be there once
    // the app opens.
    proxy.Spoil(FaultyProxy::ServerError, "POST", "users");
    Launch(true);
    Driver& driver = OpenWindow();
    driver.Tap("Skip");
    driver.Tap("Continue Without an Account");
    AwaitDiet();
    EXPECT_THAT(EatenToday(), ElementsAre("egg"));
}

TEST_F(QuickStartTest, AnEditionsFirstRunOnAnExistingAccountShowsTheDayThatItHas)
{
    StartDietOnline();
    Eat("egg");
    const QString email = ConvertAccount();

    AppInfo::Current().ProductName = "Zolvi";
    // Signing in on a second device under another edition must load the existing day, adding
    // neither another log nor another goal on the server.
    LaunchAndSignIn("second", email);
    EXPECT_THAT(EatenToday(), ElementsAre("egg"));
    EXPECT_THAT(EntriesOnServer(), ElementsAre(1));
    EXPECT_EQ(OnServer("NutritionGoal").size(), 1u);
}

TEST_F(QuickStartTest, ADiaryOfAnotherEditionSkipsTheWizardAndKeepsItsOneGoal)
{
    AppInfo::Current().ProductName = "Vormack";
    Launch(false);
    SkipToDiet();
    ASSERT_EQ(NutritionGoalManager::Instance->Count(), 1);

    // The diet edition opens the diary the next day, so that there is a day to step back to.
    Clock::Advance(TimeSpan::FromDays(1));
    AppInfo::Current().ProductName = "Tressin";
    Launch(false);
    ASSERT_TRUE(RunUntil([] { return QuickStart::Instance->IsStarted(); }, 30)) << "the wizard ran again";
    Settle();
    EXPECT_EQ(NutritionGoalManager::Instance->Count(), 1) << "a second goal asks which one holds each day";
    Driver& app = OpenWindow();
    // The first diet day brings the notice of the grid's features.
    app.Tap("Try it out");
    app.Tap("Day Log");
    EXPECT_FALSE(qobject_cast<Popup*>(Toolbar::Instance->CurrentState()));
    // The day before has the one goal too, so stepping back asks nothing.
    auto* log = qobject_cast<FoodLogWindow*>(Toolbar::Instance->CurrentState());
    ASSERT_TRUE(log);
    // Remembered so that stepping back can be told from a tap that did nothing, since the window
    // on top stays the same.
    const QString today = log->CurrentDateText;
    app.Tap("@PrevDayButton");
    EXPECT_EQ(Toolbar::Instance->CurrentState(), log);
    EXPECT_NE(log->CurrentDateText, today);
    EXPECT_FALSE(app.Has("Nutrition Goal Overlap"));
}

TEST_F(QuickStartTest, TheSecurityCheckWaitsForASlowTypistAndAsksAgainAfterAWrongPassword)
{
    FaultyProxy proxy;
    m_serverUrl = proxy.Url();
    StartDietOnline();
    Eat("egg");
    ConvertAccount();

    // The last argument limits this answer to one request, so the session is refused once and
    // later requests reach the real server.
    proxy.Answer(400, R"({"code":209,"error":"Invalid session token"})", "GET", "users", 1);
    Launch(true);
    for (const QString& password : {QString("wrong"), m_password}) {
        // Looks the popup up on each call, because the one from the previous round may be closed
        // and a new one put in its place.
        const auto prompt = [] {
            return UIManager::ManagerInstance ? UIManager::ManagerInstance->FindOnStack<StringPopup>() : nullptr;
        };
        ASSERT_TRUE(RunUntil(prompt));
        Settle();
        // A minute without typing must not make the prompt go away.
        PassTime(60);
        ASSERT_TRUE(prompt());
        EXPECT_EQ(prompt()->ContentType, StringPopup::InputKind::Password);
        prompt()->SetText(password);
        prompt()->ButtonPressed(1);
    }
    AwaitDiet();
    EXPECT_TRUE(FitnessUser::LoggedIntoAccount());
    EXPECT_THAT(EatenToday(), ElementsAre("egg"));
}

TEST_F(QuickStartTest, AForcedRefreshLoadsEverythingAnewOnce)
{
    StartDietOnline();
    Eat("egg");
    User().SetForceDataRefresh(true);
    // Lets the flag be stored before the relaunch that has to find it.
    Settle();

    const LogCapture log;
    Relaunch(true);
    // The flag must be cleared along the way, or the reloaded start would find it again and reboot
    // without end.
    EXPECT_EQ(log.Text().count("REBOOT"), 1);
    EXPECT_FALSE(User().ForceDataRefresh());
    EXPECT_THAT(EatenToday(), ElementsAre("egg"));
}

TEST_F(QuickStartTest, AFullDiskIsReportedOnce)
{
    StartDiet();
    const QString folder = AppInfo::DataPath("DayLog");
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // A file where the folder belongs makes each write into it fail, much as a full disk would.
    ASSERT_TRUE(Files::WriteAtomically(folder, "a file in the folder's place"));

    // Two failed saves in the first round open one report above the default screen, hence 2. After
    // it is dismissed, further failures stay silent and only the default screen remains, hence 1.
    for (const int screens : {2, 1}) {
        Eat("egg");
        Eat("egg");
        Settle();
        EXPECT_EQ(Toolbar::Instance->Stack().size(), screens);
        Toolbar::Instance->PopToDefault();
    }
}
