/*
 * Checks the help screen, the pages and links it leads to, and the tutorial with its counting
 * tiles. The tile test builds its objects directly, while the others start the app and reach the
 * help through the main menu. Top gives the screen on top and throws a DriveError if that is of
 * another type, so the tests use it both to fetch a screen and to show that one is gone.
 */
#include "MenuFixture.h"
#include "base/AppInfo.h"
#include "base/Deployment.h"
#include "shell/startup/QuickStart.h"
#include "shell/startup/StartupUIManager.h"
#include "support/ScriptedDevice.h"
#include "vormack/menu/VormackCustomerSupport.h"
#include "vormack/tutorial/VormackTutorial.h"

namespace {

class VormackHelpTest : public MenuFixture {
protected:
    // The frames let the pushed screen come to the top before it is fetched.
    static VormackCustomerSupport& OpenHelp()
    {
        OpenMenu().TappedCustomerSupport();
        StepFrames(2);
        return Top<VormackCustomerSupport>();
    }

    /// Closes whatever the start scene shows, until the edition has started.
    static void SkipToEdition()
    {
        // Each poll closes what lies over the start scene and then asks whether the edition has
        // started. The cast gives null once another manager has taken over, and then there is
        // nothing left to close.
        ASSERT_TRUE(RunUntil(
            [] {
                if (auto* start = qobject_cast<StartupUIManager*>(UIManager::ManagerInstance))
                    start->PopToDefault();
                return QuickStart::Instance->IsStarted();
            },
            30));
    }
};

} // namespace

TEST_F(VormackHelpTest, ATutorialTileCountsDownFromItsGoalThenJumpsToTwiceIt)
{
    // With goal 3 the taps show 2, 1 and 0, then 6, which is twice the goal, and then 5. A label
    // that is not a number gives goal 0, and as twice 0 is 0, such a tile stays at "0".
    const std::tuple<QString, float, std::vector<QString>> cases[] = {
        {"3", 3, {"2", "1", "0", "6", "5"}},
        {"0", 0, {"0", "0"}},
        {"?", 0, {"0", "0"}},
        {"lots", 0, {"0", "0"}},
    };
    for (const auto& [label, goal, shown] : cases) {
        // A new tile for each case, because the taps change its label and its count.
        TutorialSetTapper tile(nullptr, 0, label);
        EXPECT_EQ(tile.Goal, goal) << label.toStdString();
        EXPECT_EQ(tile.Label(), label);
        std::vector<QString> seen;
        for (size_t tap = 0; tap < shown.size(); ++tap) {
            tile.Tap();
            seen.push_back(tile.Label());
        }
        EXPECT_EQ(seen, shown) << label.toStdString();
    }
    // Built with 1 as its second argument, the tile meets its goal before any tap, and the first
    // tap ends that.
    TutorialSetTapper tile(nullptr, 1, "3");
    EXPECT_TRUE(tile.GoalMet());
    tile.Tap();
    EXPECT_FALSE(tile.GoalMet());
}

TEST_F(VormackHelpTest, BackLeavesTheDescriptionAtItsFirstPageThenTheHelp)
{
    StartVormack();
    VormackCustomerSupport& help = OpenHelp();
    help.TappedLearnVormacks();
    EXPECT_TRUE(help.IsDescriptionShown());
    help.TurnDescriptionPage(1);
    // A step far past the end stops at the last page instead of leaving the range.
    help.TurnDescriptionPage(5);
    EXPECT_EQ(help.DescriptionPage(), VormackCustomerSupport::DescriptionPages - 1);

    // The back key closes the description first and leaves the help screen open, so the reference
    // to it stays valid.
    Bar().BackPressed();
    StepFrames(2);
    EXPECT_FALSE(help.IsDescriptionShown());
    EXPECT_EQ(help.DescriptionPage(), 0);
    help.TappedLearnVormacks();
    EXPECT_EQ(help.DescriptionPage(), 0);
    // The screen's own back button follows the same two steps: the first press closes the
    // description, the second leaves the help.
    help.TappedBack();

    help.TappedBack();
    PassTime(1);
    EXPECT_NO_THROW(Top<VormackMainMenu>());
    // The menu and the screen it was opened over.
    EXPECT_EQ(Bar().Stack().size(), 2);
}

TEST_F(VormackHelpTest, TheWebsiteOpensTheServersAddressOrElseTheDeployments)
{
    StartVormack();
    Deployment::Current().HelpSiteAddress = "https://help.example.com/vormack";
    OpenHelp().TappedVisitWebsite();
    EXPECT_EQ(TheDevice().openedUrls, QList<QUrl>{QUrl("https://help.example.com/vormack")});

    // The device now refuses to open addresses, so the same tap has to end in a message.
    TheDevice().failing = true;
    Top<VormackCustomerSupport>().TappedVisitWebsite();
    EXPECT_EQ(Said(), (Words{"Visit Website", "The help site could not be opened."}));
}

TEST_F(VormackHelpTest, TheFirstRunShowsTheTutorialOnceAndTheHelpShowsItAgain)
{
    AppInfo::Current().ProductName = "Vormack";
    Launch(false);
    SkipToEdition();
    AwaitExerciseScene();
    VormackTutorial& tutorial = Top<VormackTutorial>();
    // The back key does not leave it.
    Bar().BackPressed();
    StepFrames(3);
    // Compares addresses, so a tutorial that was closed and opened anew would not pass.
    EXPECT_EQ(&Top<VormackTutorial>(), &tutorial);
    tutorial.CancelTutorial();
    StepFrames(2);
    EXPECT_THROW(Top<VormackTutorial>(), DriveError);
    EXPECT_EQ(TheDevice().events.size(), 1);
    // The count above does not stop the test when it fails, and value(0) gives an empty pair on an
    // empty list where an index would not be allowed.
    EXPECT_EQ(TheDevice().events.value(0).first, "TutorialCancelled");

    // The same device starts again, and the cancelled tutorial counts as shown.
    RelaunchVormack(false);
    EXPECT_THROW(Top<VormackTutorial>(), DriveError);

    OpenHelp().TappedTutorial();
    StepFrames(2);
    Top<VormackTutorial>().TutorialEnded();
    PassTime(1);
    // Ending the tutorial leads to the exercise scene, not back to the help it was opened from.
    EXPECT_EQ(Bar().CurrentState(), Bar().DefaultInstance());
}
