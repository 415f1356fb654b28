/*
 * Checks the main menu's deletion of all fasts and the entry that leads back to another edition.
 * DeleteAllFasts opens the menu, agrees and waits, and the tests then look at what the deletion
 * touches: the fasts in memory, their files, the current fast, the favourite count and the saved
 * notifications. One test makes the server refuse a single fast, to show what is kept after a
 * partial failure and that a second attempt completes it.
 */
#include "ildrun/menu/IldrunMainMenu.h"
#include "MenuSandbox.h"
#include "base/AppInfo.h"
#include "base/Files.h"
#include "common/native/NotificationManager.h"
#include "model/diary/FastLogManager.h"
#include "support/FaultyProxy.h"

namespace {

class IldrunMainMenuTest : public MenuSandbox {
protected:
    static IldrunMainMenu& OpenMenu()
    {
        Bar().PushMainMenu();
        StepFrames(2);
        return Top<IldrunMainMenu>();
    }

    /// Asks to delete every fast, answers "Yes", and waits for the menu to finish.
    static void DeleteAllFasts()
    {
        // The menu may be destroyed while the deletion runs. The QPointer then reads as null,
        // which the wait below accepts as finished, just like a menu that has stopped loading.
        QPointer<IldrunMainMenu> menu = &OpenMenu();
        menu->TappedDeleteAllFasts();
        EXPECT_EQ(Said(), (Words{"Delete all fasts?", "Once deleted, these ildrun records cannot be recovered."}));
        Answer(2);
        ASSERT_TRUE(RunUntil([&] { return !menu || !menu->IsLoading(); }, 30));
        StepFrames(3);
    }

    static QStringList FastFiles() { return Files::List(AppInfo::DataPath("FastLog"), ".json"); }
    static QStringList SavedTags()
    {
        QStringList tags;
        // Records are joined by "|" and their fields by "^", with the tag first, so "A^x|B^y"
        // gives A and B. Skipping empty parts makes an empty string yield no tags instead of one
        // blank tag.
        for (const QString& record : User().SavedNotifications().split(u'|', Qt::SkipEmptyParts))
            tags.append(record.section(u'^', 0, 0));
        return tags;
    }

    FaultyProxy m_proxy;
};

} // namespace

TEST_F(IldrunMainMenuTest, WithoutFastsTheDeletionEndsAtOnceAndANoChangesNothing)
{
    StartIldrun();
    // A count above zero, so that keeping it after "No" and clearing it after "Yes" can be told
    // apart.
    User().SetTotalFavoriteFasts(3);
    OpenMenu().TappedDeleteAllFasts();
    Answer(1);
    EXPECT_EQ(User().TotalFavoriteFasts(), 3);
    EXPECT_NO_THROW(Top<IldrunMainMenu>());

    DeleteAllFasts();
    EXPECT_EQ(User().TotalFavoriteFasts(), 0);
    EXPECT_EQ(Bar().DefaultState, "SelectScreen");
    EXPECT_THROW(Top<Popup>(), DriveError);
}

TEST_F(IldrunMainMenuTest, DeletingStopsTheRunningFastItsNotificationsAndItsFile)
{
    StartIldrun();
    MakeEndedFast(40, 16);
    const FastLogPtr running = MakeFast(2, 16);
    // Guards the setup: the fast just made has to be the current one, or the checks after the
    // deletion would prove nothing.
    ASSERT_EQ(User().CurrentFast, running);
    User().SetEndFastNotificationActive(true);
    NotificationManager& notifications = *NotificationManager::Instance;
    const DateTime later = DateTime::Now().AddHours(5);
    // The first two tags belong to the running fast and must go. The third announces a scheduled
    // fast, which the deletion does not concern, and must stay.
    for (const char* tag : {"ACTIVEFAST", "HUNGRYFAST", "SCHEDULEDFAST"})
        notifications.AddSavedNotification(tag, "Title", "Message", later);

    DeleteAllFasts();
    EXPECT_EQ(User().CurrentFast, nullptr);
    EXPECT_FALSE(User().EndFastNotificationActive());
    EXPECT_EQ(SavedTags(), QStringList{"SCHEDULEDFAST"});
    EXPECT_TRUE(FastLogManager::Instance->GetAll().empty());
    EXPECT_EQ(Bar().DefaultState, "SelectScreen");
    // Lets time pass before the folder is read, as the files need not be gone the moment the menu
    // finishes.
    PassTime(2);
    EXPECT_EQ(FastFiles(), QStringList());
}

TEST_F(IldrunMainMenuTest, AFastTheServerWouldNotDeleteIsKeptAndTheErrorShown)
{
    // Only this test needs the proxy, so the address is set here and not in the fixture, before
    // the app starts.
    m_serverUrl = m_proxy.Url();
    StartIldrunOnline();
    const FastLogPtr stubborn = MakeEndedFast(40, 16);
    const FastLogPtr running = MakeFast(2, 16);
    User().SetTotalFavoriteFasts(2);
    NotificationManager::Instance->AddSavedNotification("ACTIVEFAST", "Title", "Message", DateTime::Now().AddHours(5));
    Settle();
    ASSERT_FALSE(stubborn->ServerID().isEmpty());

    // The rule matches one method on one record, so every other request, including the deletion of
    // the running fast, still goes through. The path needs the server ID, hence the Settle and the
    // assertion before it.
    m_proxy.Spoil(FaultyProxy::ServerError, "DELETE", "classes/FastLog/" + stubborn->ServerID().toUtf8());
    DeleteAllFasts();
    EXPECT_EQ(Said(), (Words{"Error", "An error occured. Please try again or contact support if problems persist."}));
    const auto left = FastLogManager::Instance->GetAll();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], stubborn);
    EXPECT_EQ(FastFiles().size(), 1);
    // The favourite count is cleared only when every fast is gone.
    EXPECT_EQ(User().TotalFavoriteFasts(), 2);
    // The running fast went, and with it its notifications and the timer.
    EXPECT_EQ(User().CurrentFast, nullptr);
    EXPECT_EQ(SavedTags(), QStringList());
    EXPECT_EQ(Bar().DefaultState, "SelectScreen");
    Answer(1);

    // With the fault lifted, the same deletion removes the fast that was kept and clears the
    // count.
    m_proxy.Heal();
    DeleteAllFasts();
    EXPECT_TRUE(FastLogManager::Instance->GetAll().empty());
    EXPECT_EQ(User().TotalFavoriteFasts(), 0);
}

TEST_F(IldrunMainMenuTest, OnlyOtherEditionsOfferTheWayBack)
{
    StartIldrun();
    EXPECT_FALSE(OpenMenu().SwitchesShown());
    StartFromDiet("Quandel");
    EXPECT_TRUE(OpenMenu().SwitchesShown());
}
