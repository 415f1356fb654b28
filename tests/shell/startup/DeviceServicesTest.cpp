/*
 * Checks what the app asks of the device: scheduled notifications, the rating prompt and pictures
 * saved to the gallery. The tests act through the managers or native wrappers, step frames or
 * settle so that delayed answers arrive, and then read the simulated device's records. Expected
 * times count from the fixture's clock, which starts on 7 March 2026 at 10:30.
 */
#include "StartupFixture.h"
#include "base/Clock.h"
#include "common/native/NotificationManager.h"
#include "common/native/OrbiskNative.h"
#include "device/NativeCamera.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class DeviceServicesTest : public StartupFixture {
protected:
    // Lists the fire times in the device's own order and without the year, so tests with several
    // entries compare them unordered.
    QStringList Scheduled() const
    {
        QStringList times;
        for (const Device::Notification& notification : TheDevice().notifications)
            times.append(notification.fireTime.ToString(u"MM-dd HH:mm"));
        return times;
    }
};

TEST_F(DeviceServicesTest, SavedNotificationsReadTheSameInEveryRegionAndLoseWhatIsPastOrDamaged)
{
    StartDiet();
    Clock::SetLocale(QLocale("en_GB"));
    // Entries are split by bars and their fields by carets: tag, time, title, message. The entry
    // for 6 March is past, and those with too few fields or an unreadable time are damaged. In
    // 25/03/2026 the 25 cannot be a month, so it is read day first and kept as written.
    User().SetSavedNotifications(
        "|A^too^few||A^never^T^M|A^03/06/2026 09:00 PM^T^M|OLD^25/03/2026 09:00 AM^T^M|B^x^T^M");
    NotificationManager& manager = *NotificationManager::Instance;
    manager.RemoveNotificationsWithTag("B");
    // Adding the same notification twice must leave one entry, written month first despite the
    // British locale.
    for (int time = 0; time < 2; ++time)
        manager.AddSavedNotification("NEW", "T", "M", DateTime(2026, 3, 7, 21, 0));
    manager.CheckAndSendSavedNotifications();
    Settle();

    EXPECT_EQ(User().SavedNotifications(), "OLD^25/03/2026 09:00 AM^T^M|NEW^03/07/2026 09:00 PM^T^M");
    EXPECT_THAT(Scheduled(), UnorderedElementsAre("03-25 09:00", "03-07 21:00"));
}

TEST_F(DeviceServicesTest, EachStartMovesTheMealRemindersOn)
{
    StartDietOnline();
    Relaunch(true);
    EXPECT_THAT(Scheduled(), UnorderedElementsAre("03-07 21:00", "03-07 14:00", "03-08 10:00", "03-08 16:00",
                                                  "03-10 18:00", "03-14 18:00"));

    User().SetRemindBreakfast(false);
    User().SetRemindSnack(false);
    // At 19:00 the 14:00 reminder has passed and moves to 8 March, and the 21:00 one moves along
    // with it. The 10:00 and 16:00 ones vanish with breakfast and snack switched off.
    Clock::Set(DateTime(2026, 3, 7, 19, 0));
    Relaunch(true);
    EXPECT_THAT(Scheduled(), UnorderedElementsAre("03-08 21:00", "03-08 14:00", "03-10 18:00", "03-14 18:00"));
}

TEST_F(DeviceServicesTest, MealRemindersNeedNeitherAccountNorNetwork)
{
    StartDiet();
    User().SetRemindLunch(false);
    Relaunch(false);
    EXPECT_THAT(Scheduled(),
                UnorderedElementsAre("03-07 21:00", "03-08 10:00", "03-08 16:00", "03-10 18:00", "03-14 18:00"));
    // Meal reminders are scheduled on the device without entering the user's saved list.
    EXPECT_EQ(User().SavedNotifications(), "");
}

TEST_F(DeviceServicesTest, TheFirstNotificationWaitsForItsPermission)
{
    using OrbiskNative::Notifications;
    TheDevice().answerToRequests = Device::PermissionState::Denied;
    const QString id = Notifications::SendLocal(TimeSpan::FromHours(1), "Title", "Text");
    StepFrames(3);
    EXPECT_TRUE(Notifications::PermissionDenied());
    EXPECT_THAT(Scheduled(), ElementsAre());

    // The denied notification is kept: granting permission schedules it without a second
    // SendLocal, at 10:30 plus one hour.
    TheDevice().SetPermission(Device::Permission::Notifications, Device::PermissionState::Granted);
    StepFrames(3);
    EXPECT_FALSE(Notifications::PermissionDenied());
    EXPECT_THAT(Scheduled(), ElementsAre("03-07 11:30"));
    Notifications::CancelByID(id);
    EXPECT_THAT(Scheduled(), ElementsAre());
}

TEST_F(DeviceServicesTest, TheRatingPromptPausesForFiveDays)
{
    StartDiet();
    User().SetRateMeDate(DateTime(2026, 3, 1));
    // The first call also moves the date to five days from today, 7 to 12 March, which is why the
    // second one says no.
    EXPECT_TRUE(OrbiskNative::Ratings::ShouldShowPopup());
    EXPECT_FALSE(OrbiskNative::Ratings::ShouldShowPopup());
    EXPECT_EQ(User().RateMeDate(), DateTime(2026, 3, 12));
}

TEST_F(DeviceServicesTest, EachSaveToTheGalleryMakesAFileOrReportsItsFailure)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QList<bool> results;
    // Two good saves of the same picture must give two files; the failing third reports false and
    // leaves the count at two.
    for (const bool failing : {false, false, true}) {
        TheDevice().failing = failing;
        OrbiskNative::Camera::SaveToGallery(picture, {Scene(), [&](bool saved) { results.append(saved); }});
        StepFrames(3);
    }
    EXPECT_THAT(results, ElementsAre(true, true, false));
    ASSERT_EQ(TheDevice().gallery.size(), 2u);
    EXPECT_TRUE(TheDevice().gallery.begin()->first.startsWith("Tressin/"));
    EXPECT_EQ(QImage::fromData(TheDevice().gallery.begin()->second).pixelColor(0, 0), QColor(Qt::red));
}
