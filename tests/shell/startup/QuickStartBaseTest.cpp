/*
 * Runs the plainer start-up in a scene of its own and checks how it gets from no account to the
 * main toolbar. LaunchBase registers and loads that scene; the tests then follow the start
 * screen's message or the top of its stack until Toolbar::Instance exists, which marks the end of
 * the start. The last test pauses and resumes the running app to see when it refreshes.
 */
#include "shell/startup/QuickStartBase.h"
#include "StartupFixture.h"
#include "app/Scenes.h"
#include "backend/Backend.h"
#include "base/Clock.h"
#include "engine/SceneManager.h"
#include "model/Model.h"
#include "shell/account/UserAccountWindow.h"
#include "shell/startup/NewUserFunnel.h"
#include "shell/startup/StartScreen.h"

class QuickStartBaseTest : public StartupFixture {
protected:
    /// A start scene that holds the plainer start-up instead of the usual one.
    void LaunchBase(bool reachable, bool allowAnonUser)
    {
        Prepare(reachable, "first");
        // The flag is captured by value because the registered function can outlive this call.
        SceneManager::Instance().Register("BaseStartup", [allowAnonUser](QObject* scene) {
            CreateBackend(scene);
            CreateModel(scene);
            Component::Create<StartupUIManager>(scene);
            auto* start = new QuickStartBase;
            // Set before Wake, so that the start-up already has its setting when it begins to run.
            start->AllowAnonUser = allowAnonUser;
            start->Wake(scene);
        });
        SceneManager::Instance().LoadScene("BaseStartup");
        StepFrames(2);
    }

    // The cast is not checked, so this may be called only while the start scene's manager is the
    // current one.
    static StartupUIManager& StartUI() { return *qobject_cast<StartupUIManager*>(UIManager::ManagerInstance); }
    static QString StartLine()
    {
        auto* screen = qobject_cast<StartScreen*>(StartUI().DefaultInstance());
        return screen ? screen->Message() : QString();
    }
};

TEST_F(QuickStartBaseTest, WithoutANetworkItWaitsAndThenGoesOnWithAnAnonymousAccount)
{
    LaunchBase(false, true);
    // A full minute offline must neither open the app nor end the attempt; the test then restores
    // the network and expects the same start to go on.
    PassTime(60);
    EXPECT_EQ(StartLine(), "We're having trouble connecting. Do you have internet service?");
    EXPECT_FALSE(Toolbar::Instance) << "there is no offline start";

    TheDevice().SetReachable(true);
    ASSERT_TRUE(RunUntil([] { return Toolbar::Instance != nullptr; }, 60));
    EXPECT_TRUE(FitnessUser::HasParseUser());
    EXPECT_TRUE(QuickStartBase::Instance->IsStarted());
    EXPECT_EQ(User().LastTouchedBy(), FitnessUser::DeviceID());
}

TEST_F(QuickStartBaseTest, TheNewUserScreensComeBackUntilThereIsAnAccount)
{
    LaunchBase(true, false);
    ASSERT_TRUE(RunUntil([] { return StartUI().CurrentState()->inherits("NewUserFunnel"); }, 30));
    auto* funnel = qobject_cast<NewUserFunnel*>(StartUI().CurrentState());
    // Leaving the funnel without an account must bring it back within five seconds.
    funnel->PopFromStack();
    ASSERT_TRUE(RunUntil([&] { return StartUI().CurrentState()->inherits("NewUserFunnel"); }, 5))
        << "shown again without an account";

    // The state is fetched anew, since the earlier pointer belongs to the funnel that was popped.
    qobject_cast<NewUserFunnel*>(StartUI().CurrentState())->GetStarted();
    StepFrames(2);
    auto* window = qobject_cast<UserAccountWindow*>(StartUI().CurrentState());
    ASSERT_TRUE(window) << "the funnel waits under the account window";
    window->UseAnonymously();
    ASSERT_TRUE(RunUntil([] { return Toolbar::Instance != nullptr; }, 60));
    EXPECT_TRUE(FitnessUser::HasParseUser());
}

TEST_F(QuickStartBaseTest, OnlyAResumeAfterTwentySecondsRefreshes)
{
    LaunchBase(true, true);
    ASSERT_TRUE(RunUntil([] { return Toolbar::Instance != nullptr; }, 60));
    // The two pauses lie on either side of the twenty second limit. The clock moves while the
    // frame loop is paused, so the time counts as absence.
    for (const auto& [seconds, refreshes] : {std::pair{10, false}, {25, true}}) {
        LogCapture log;
        FrameLoop::Instance().SetPaused(true);
        Clock::Advance(TimeSpan::FromSeconds(seconds));
        FrameLoop::Instance().SetPaused(false);
        StepFrames(2);
        EXPECT_EQ(log.Contains("ATTEMPTING REFRESH"), refreshes) << seconds;
        // Lets a refresh finish before the next round begins.
        Settle();
    }
}
