/*
 * Walks through the help menu and the introduction tutorial and checks the figures shown in the
 * tutorial's examples. Addresses for the help site and the videos come from Deployment, but a help
 * site in the stored server configuration goes first when it isn't empty. Links are not really
 * opened; the scripted device lists them.
 */
#include "backend/services/SaveSystem.h"
#include "base/Deployment.h"
#include "diet/help/HelpMenu.h"
#include "diet/help/IntroTutorial.h"
#include "diet/navigation/Toolbar.h"
#include "driver/fixtures/DietSandbox.h"
#include "model/user/LocalUser.h"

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
    // The control for the help site is absent as long as no address is set.
    EXPECT_FALSE(app.Has("Help site"));

    app.Tap("Tutorial");
    // Goes on page by page until the last one shows its own button, so the test does not depend on
    // the number of pages.
    while (!app.Sees("Get Started"))
        app.Tap("Continue");
    app.Tap("Get Started");
    // One state left means that the tutorial closed the help menu below it too and only the home
    // window remains.
    EXPECT_EQ(Toolbar::Instance->Stack().size(), 1);
}

TEST_F(HelpTest, AddressesThatAreSetGetTheirControls)
{
    Driver& app = OpenDiet();
    // Both addresses are set before the menu is pushed, so its controls are built with them.
    Deployment::Current().TutorialVideoAddress = "https://example.com/videos";
    Deployment::Current().HelpSiteAddress = "https://example.com/help";
    HelpMenu* help = Toolbar::Instance->Push<HelpMenu>();
    app.Tap("Tutorial");
    app.Tap("Video Tutorials");
    app.Tap("Help site");
    EXPECT_EQ(TheDevice().openedUrls,
              (QList<QUrl>{QUrl("https://example.com/videos"), QUrl("https://example.com/help")}));

    // The menu is already open when the configuration changes: SupportSite must look it up at each
    // call and prefer it to the deployment's address.
    SaveSystem::SetString("__ParseConfig", R"({"params":{"VormackHelpSite":"https://example.com/new"}})");
    EXPECT_EQ(help->SupportSite(), QUrl("https://example.com/new"));
}

TEST_F(HelpTest, AnEmptySiteOnTheServerLeavesTheDeploymentsInPlace)
{
    Driver& app = OpenDiet();
    Deployment::Current().HelpSiteAddress = "https://example.com/help";
    // The key is present but empty, which must count as not set. Otherwise the control would
    // vanish or open an empty address.
    SaveSystem::SetString("__ParseConfig", R"({"params":{"VormackHelpSite":""}})");
    Toolbar::Instance->Push<HelpMenu>();
    app.Tap("Help site");
    EXPECT_EQ(TheDevice().openedUrls, QList<QUrl>{QUrl("https://example.com/help")});
}

TEST_F(HelpTest, TheDietTutorialsExamplesCountTheirCalories)
{
    StartDiet();
    IntroTutorial* tutorial = Toolbar::Instance->Push<IntroTutorial>();
    EXPECT_EQ(tutorial->property("triedText").toString(), "Try one!");
    tutorial->TryFood(2, "Pasta", 221);
    EXPECT_EQ(tutorial->property("triedFood").toInt(), 2);
    EXPECT_EQ(tutorial->property("triedText").toString(), "Pasta: 221 calories a serving");

    EXPECT_EQ(IntroTutorial::PortionOptions(), QStringList({"0.5x", "1x", "2x", "3x"}));
    EXPECT_EQ(tutorial->PortionMarkup(), "1 large Egg · <b>72 calories</b>");
    // One egg has 72 calories, so half of one gives 36 and three give 216. Index 9 lies beyond the
    // four options and still shows three eggs.
    const std::pair<int, QString> portions[] = {
        {0, "0.5 large Egg · <b>36 calories</b>"}, {3, "3 large Egg · <b>216 calories</b>"}, {9, "3 large Egg"}};
    for (const auto& [index, markup] : portions) {
        tutorial->ChoosePortion(index);
        EXPECT_TRUE(tutorial->PortionMarkup().startsWith(markup)) << index;
    }

    QStringList day;
    // Each entry is a list of its own; joining it with blanks lets the whole day be compared as
    // plain lines.
    for (const QVariant& entry : IntroTutorial::DayExample())
        day.append(entry.toStringList().join(" "));
    EXPECT_EQ(day, QStringList({"Breakfast 2 large Egg egg 144", "Lunch 1 cup Broccoli broccoli 31",
                                "Dinner 1 fillet Salmon salmon 367"}));
}

TEST_F(HelpTest, TheExampleDistanceHasTheUsersUnit)
{
    StartDiet();
    IntroTutorial* tutorial = Toolbar::Instance->Push<IntroTutorial>();
    // The plural follows the text and not the number: "1" is a mile, but "1.0" takes "miles".
    for (const auto& [metric, distance, expected] :
         {std::tuple{false, "1", "1 mile"}, {false, "1.0", "1.0 miles"}, {true, "1", "1 KM"}}) {
        LocalUser::Instance->SetUsesMetric(metric);
        tutorial->Values.Distance = distance;
        // The summary is worked out from Values by this call, so the unit and the distance have to
        // be set first.
        tutorial->GetSetExampleValues();
        EXPECT_EQ(tutorial->Summary.Distance, expected);
    }
}

} // namespace
