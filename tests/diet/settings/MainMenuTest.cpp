/*
 * Uses the main menu to reset the diary, to open links and to show other apps. A reset deletes the
 * logs on the server as well and then replaces the whole scene, so the tests hold the old toolbar
 * in a guarded pointer and wait for it to vanish. The proxy records or spoils the requests behind
 * this, and the scripted device notes the opened addresses.
 */
#include "diet/menu/MainMenu.h"

#include "base/Deployment.h"
#include "diet/navigation/Toolbar.h"
#include "driver/fixtures/DietSandbox.h"
#include "model/diary/FoodLogManager.h"
#include "model/user/LocalUser.h"
#include "support/AppLinkServing.h"
#include "support/FaultyProxy.h"
#include "ui/dialogs/Popup.h"

namespace {

class DietMenu : public DietSandbox {
protected:
    /// A diary of 41 days, all uploaded, with the reset question on the screen.
    Driver& AskToResetALongDiary()
    {
        m_serverUrl = m_proxy.Url();
        StartDietOnline();
        // A single log 40 days ahead stretches the diary to 41 days while it holds just two logs.
        // Marking it dirty makes it due for upload, which Settle then lets finish.
        FoodLogManager::Instance->CreateLog(DateTime::Today().AddDays(40), true)->SetDirty(true);
        Settle();
        Driver& driver = OpenWindow();
        driver.Tap("Menu");
        driver.Tap("Reset to Day 1");
        driver.See("erase 41 days of progress");
        return driver;
    }

    // Waits until the old scene is destroyed and the new one is ready. The pointer has to be taken
    // before the reset starts, as Toolbar::Instance changes with the scene.
    void AwaitReboot(const QPointer<Toolbar>& oldScene)
    {
        ASSERT_TRUE(RunUntil([&] { return !oldScene; }, 30));
        AwaitDiet();
    }

    FaultyProxy m_proxy;
};

TEST_F(DietMenu, ResetErasesTheDiaryEverywhereAndBeginsAtDayOne)
{
    Driver& driver = AskToResetALongDiary();
    driver.Tap("Cancel");
    EXPECT_EQ(FoodLogManager::Instance->GetLogCount(), 2);

    const QPointer<Toolbar> scene = Toolbar::Instance;
    driver.Tap("Reset to Day 1");
    driver.Tap("Delete");
    AwaitReboot(scene);
    driver.See("Day 1");
    const auto trail = m_proxy.Seen("POST", "classes/ActivityLog");
    ASSERT_EQ(trail.size(), 1);
    // The trail on the server keeps the length of the diary that was erased.
    EXPECT_TRUE(trail[0].body.contains("DayCount was 41"));

    Relaunch(true);
    // Loads the older days too, so a log that had survived on the server would be counted here.
    FoodLogManager::Instance->LoadExtendedDays();
    Settle();
    EXPECT_EQ(FoodLogManager::Instance->GetLogCount(), 1);
    EXPECT_EQ(LocalUser::Instance->DayCount(), 1);
}

TEST_F(DietMenu, AFailedResetSaysSoAndRebootsHoweverTheMessageIsClosed)
{
    Driver& driver = AskToResetALongDiary();
    const QPointer<Toolbar> scene = Toolbar::Instance;
    // The deletions go out as a batch, so spoiling that request makes the reset fail halfway.
    m_proxy.Spoil(FaultyProxy::ServerError, "POST", "batch");
    scene->FindOnStack<Popup>()->ButtonPressed(2);
    // Going back while the reset is under way must not close the menu, which still has to report
    // the failure.
    scene->BackPressed();
    ASSERT_TRUE(scene->FindOnStack<MainMenu>());
    driver.See("could not all be deleted");
    // The old scene stays until the message is closed; Escape then leads to the reboot just as a
    // button would.
    ASSERT_TRUE(scene);

    driver.Key("Escape");
    AwaitReboot(scene);
    EXPECT_TRUE(LocalUser::Instance->CurrentLog());
}

TEST_F(DietMenu, LinksShowOnlyWithAnAddressAndSayWhenTheyCannotBeOpened)
{
    StartDiet();
    // The handbook is the only link given an address, so the recipe blog stays hidden.
    Deployment::Current().HandbookAddress = "https://example.com/handbook";
    Driver& driver = OpenWindow();
    driver.Tap("Menu");
    EXPECT_FALSE(driver.Has("Recipe Blog"));
    driver.Tap("Handbook");
    EXPECT_EQ(TheDevice().openedUrls, QList<QUrl>{QUrl("https://example.com/handbook")});

    TheDevice().failing = true;
    driver.Tap("Handbook");
    driver.See("could not be opened");
}

TEST_F(DietMenu, OtherAppsAreAskedForUntilOneHasArrived)
{
    m_serverUrl = m_proxy.Url();
    StartDietOnline();
    Deployment::Current().AppStorePageAddress = "https://store.example.com";
    Driver& driver = OpenWindow();
    driver.Tap("Menu");
    // The server has no app link yet, so the section is missing; an empty answer must not stop the
    // menu from asking again.
    EXPECT_FALSE(driver.Has("More from Us"));
    driver.Tap("Foods");

    ServeOneAppLink(m_proxy);
    driver.Tap("Menu");
    driver.Tap("Zolvi");
    EXPECT_EQ(TheDevice().openedUrls.value(0), QUrl("https://store.example.com/store/apps/details?id=zolvi"));

    // Clears the record of requests, so the empty list at the end proves that reopening the menu
    // used the link it already had.
    m_proxy.Forget();
    driver.Tap("Foods");
    driver.Tap("Menu");
    driver.See("Zolvi");
    EXPECT_TRUE(m_proxy.Seen({}, "classes/AppLink").isEmpty());
}

} // namespace
