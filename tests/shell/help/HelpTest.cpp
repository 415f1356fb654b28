/*
 * Drives the help menu and tutorial through taps and visible text, and checks the addresses and
 * example values behind them.
 */
#include "backend/services/SaveSystem.h"
#include "base/Deployment.h"
#include "driver/fixtures/DietSandbox.h"
#include "model/user/LocalUser.h"
#include "shell/help/HelpMenu.h"
#include "shell/help/IntroTutorial.h"
#include "shell/navigation/Toolbar.h"

namespace {

using HelpTest = DietSandbox;

TEST_F(HelpTest, PanelsAnswersAndTheTutorialLeadBackHome)
{
    Driver& app = OpenDiet();
    Toolbar::Instance->Push<HelpMenu>();
    app.Tap("The idea behind Tressin");
    app.See("Every food fits");
    app.Key("Escape");
    app.Tap("What are net carbs?");
    app.See("without their fiber");
    app.Tap("Okay");
    // No address is set in this test, so the control is absent; the next test sets the addresses
    // and taps both controls.
    EXPECT_FALSE(app.Sees("Help site"));

    app.Tap("Tutorial");
    // Taps through however many pages there are, relying on the last one to show the closing
    // button.
    while (!app.Sees("Get Started"))
        app.Tap("Continue");
    app.Tap("Get Started");
    // A single state left means that the tutorial and the help menu beneath it are both gone.
    EXPECT_EQ(Toolbar::Instance->Stack().size(), 1);
}

TEST_F(HelpTest, AddressesThatAreSetGetTheirControls)
{
    Driver& app = OpenDiet();
    Deployment::Current().TutorialVideoAddress = "https://example.com/videos";
    Deployment::Current().HelpSiteAddress = "https://example.com/help";
    HelpMenu* help = Toolbar::Instance->Push<HelpMenu>();
    app.Tap("Tutorial");
    app.Tap("Video Tutorials");
    app.Tap("Help site");
    EXPECT_EQ(TheDevice().openedUrls,
              (QList<QUrl>{QUrl("https://example.com/videos"), QUrl("https://example.com/help")}));

    // The saved configuration wins over the deployment's address, even for a menu that is already
    // open.
    SaveSystem::SetString("__ParseConfig", R"({"params":{"VormackHelpSite":"https://example.com/new"}})");
    EXPECT_EQ(help->SupportSite(), QUrl("https://example.com/new"));
}

TEST_F(HelpTest, TheExampleDistanceHasTheUsersUnit)
{
    StartDiet();
    IntroTutorial* tutorial = Toolbar::Instance->Push<IntroTutorial>();
    // The plural follows the text and not the number: "1" gives "1 mile", but "1.0" gives "1.0
    // miles".
    for (const auto& [metric, distance, expected] :
         {std::tuple{false, "1", "1 mile"}, {false, "1.0", "1.0 miles"}, {true, "1", "1 KM"}}) {
        LocalUser::Instance->SetUsesMetric(metric);
        tutorial->Values.Distance = distance;
        tutorial->GetSetExampleValues();
        EXPECT_EQ(tutorial->Summary.Distance, expected);
    }
}

} // namespace
