/*
 * Checks that the diary on a device and its copy on the server come to agree after offline work,
 * restarts and logins elsewhere. A test plays several devices in turn: each start names a device
 * or takes a default, and Settle lets pending requests finish before the outcome is read. The
 * clock moves only when a test moves it, which decides whose copy counts as newer.
 */
#include "backend/rest/ParseObject.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "support/ModelSandbox.h"

class DiarySyncTest : public ModelSandbox {
protected:
    /// An e-mail account with a goal and today's log, on the device "first".
    void StartAccount()
    {
        StartOnline();
        StoreGoal();
        User().SetNutritionGoalForToday();
        Settle();
        ConvertAccount();
        // A merge cannot tell apart two copies that were saved within a second.
        Clock::Advance(TimeSpan::FromMinutes(1));
    }
};

TEST_F(DiarySyncTest, ANewAccountBeginsWithTodayAsDayOne)
{
    StartOnline();
    ASSERT_TRUE(User().LogSet());
    EXPECT_EQ(User().CurrentLog()->Day(), 1);
    // The second start has to find the log it already has; making another would leave two on the
    // server.
    StartOnline();
    EXPECT_EQ(OwnedOnServer("DayLog").size(), 1u);
}

TEST_F(DiarySyncTest, DaysLoggedOfflineReachASecondDeviceHoweverOld)
{
    StartAccount();
    StartOffline();
    User().EatFood(EatenFood("egg", 1));
    // NewDay does not move the clock. Called twice on the first date, it makes days 2 and 3 ahead
    // of time; 50 days later today is day 51, and the next call makes that one, leaving a gap from
    // 4 to 50.
    User().NewDay();
    User().EatFood(EatenFood("banana", 1));
    StartOnline();
    EXPECT_EQ(OwnedOnServer("DayLog").size(), 2u);

    StartOffline();
    User().NewDay();
    User().EatFood(EatenFood("avocado", 1));
    Clock::Advance(TimeSpan::FromDays(50));
    User().NewDay();
    StartOnline();

    StartLoggedIn();
    EXPECT_EQ(User().DayCount(), 51);
    // A fresh device gets day 1 at once, since day numbers count from it, but day 3 only after
    // LoadExtendedDays.
    EXPECT_EQ(Logs().GetLog(1)->CaloriesEaten(), 72);
    EXPECT_EQ(Logs().GetLog(3), nullptr);
    Logs().LoadExtendedDays();
    Settle();
    ASSERT_EQ(Logs().GetLogsInRange(1, 51).size(), 4u);
    EXPECT_EQ(Logs().GetLog(2)->CaloriesEaten(), 105);
    EXPECT_EQ(Logs().GetLog(3)->CaloriesEaten(), 227);
    EXPECT_EQ(User().CurrentLog()->Day(), 51);
    EXPECT_EQ(OwnedOnServer("DayLog").size(), 4u);
}

TEST_F(DiarySyncTest, ADeviceThatMerelyStartedOfflineOverwritesNothing)
{
    StartAccount();
    // Its day has lost its goal, so the start has one to choose.
    Goals().DeleteObject(User().NutritionGoal());
    StoreGoal("Other");
    Settle();
    Clock::Advance(TimeSpan::FromMinutes(5));
    StartLoggedIn();
    User().EatFood(EatenFood("banana", 1));
    Settle();

    Clock::Advance(TimeSpan::FromMinutes(5));
    StartOffline("first");
    // The start has picked a goal and this asks for a log that already exists, both at a later
    // time than the banana. If either counted as an edit, this device's copy would look newer and
    // wipe out the banana's 105 calories on the server.
    Logs().CreateLog(DateTime::Today(), true);
    EXPECT_NE(User().NutritionGoal(), nullptr);
    StartOnline("first");
    EXPECT_EQ(User().CaloriesEaten(), 105);
    StartOnline("second");
    EXPECT_EQ(User().CaloriesEaten(), 105);
}

TEST_F(DiarySyncTest, OldDaysChangedOrDeletedOfflineReachTheServerAfterARestart)
{
    StartAccount();
    for (const int days : {-100, -60, -3})
        StoreDay(DaysFromToday(days), {"egg"});
    Settle();

    // Within the second of the upload, so that the times cannot tell which copy is the newer.
    StartOffline();
    // This day is older than what a start opens, so it is fetched by its date. With equal save
    // times, only a remembered pending change, kept through the restart, can get the banana and
    // the deletion to the server.
    Logs().GetLog(DaysFromToday(-60))->AddFood(EatenFood("banana", 1));
    Logs().DeleteObject(Logs().GetLog(DaysFromToday(-3)));
    StartOnline();
    EXPECT_FALSE(Logs().HasDay(DaysFromToday(-3)));

    StartLoggedIn();
    Logs().LoadExtendedDays();
    Settle();
    ASSERT_TRUE(Logs().HasDay(DaysFromToday(-60)));
    EXPECT_EQ(Logs().GetLog(DaysFromToday(-60))->FoodCount(), 2);
    EXPECT_FALSE(Logs().HasDay(DaysFromToday(-3)));
}

TEST_F(DiarySyncTest, AnUploadedDayIsNotWrittenAgainOverTheFractionThatTheServerDrops)
{
    StartAccount();
    // The odd fraction makes the local save time differ from the one the server returns. Taken for
    // a newer copy, that would cause a needless write, which the comparison of the file's bytes
    // would show.
    Clock::Advance(TimeSpan::FromSeconds(5.3));
    User().EatFood(EatenFood("banana", 1));
    Settle();
    const QString path = User().CurrentLog()->SavePath();
    const auto before = Files::Read(path);
    StartOnline();
    EXPECT_EQ(Files::Read(path), before);
}

TEST_F(DiarySyncTest, AnEmptyDayMadeOfflineGivesWayToTheOneWithEntries)
{
    StartAccount();
    StartLoggedIn();
    Clock::Advance(TimeSpan::FromDays(1));
    StoreDay(DaysFromToday(0), {"egg"});
    Settle();

    StartOffline("first");
    // This makes a second, empty log for the date that the other device has already filled. Going
    // online must join the two: 72 calories survive, and the server holds day 1 and this day, not
    // three logs.
    User().NewDay();
    GoOnline();
    EXPECT_EQ(User().CaloriesEaten(), 72);
    EXPECT_EQ(OwnedOnServer("DayLog").size(), 2u);
}

TEST_F(DiarySyncTest, ARefreshBringsAnotherDevicesEntries)
{
    StartAccount();
    const auto object = OwnedOnServer("DayLog").at(0);
    object->Set("SerializedFood", ParseList{EatenFood("egg", 1).Serialize()});
    // A minute ahead of the local copy, or the refresh would have no reason to take the server's.
    object->Set("LastSavedUTC", DateTime::UtcNow().AddMinutes(1));
    object->SaveAsync();
    Settle();

    int shown = 0;
    // The sum is read inside the signal, so the test also shows that listeners are told only after
    // the new entries are in place.
    QObject::connect(&User(), &LocalUser::valuesChanged, [&] { shown = User().CaloriesEaten(); });
    Logs().Refresh();
    Settle();
    EXPECT_EQ(shown, 72);
}

TEST_F(DiarySyncTest, SomeoneBackAfterMonthsKeepsTheirDayNumbers)
{
    StartAccount();
    Clock::Advance(TimeSpan::FromDays(100));
    StartLoggedIn();
    EXPECT_EQ(Logs().DayNumber(DateTime::Today()), 101);
    EXPECT_TRUE(Logs().HasDay(1));
}

TEST_F(DiarySyncTest, AResetEmptiesDeviceAndServer)
{
    StartAccount();
    StoreDay(DaysFromToday(-100), {"egg"});
    Settle();
    // Left empty until the callback runs, so a callback that never came is told apart from one
    // that reported failure.
    std::optional<bool> deleted;
    Logs().DeleteAllData({Scene(), [&](bool success) { deleted = success; }});
    Settle();
    EXPECT_EQ(deleted, true);
    EXPECT_TRUE(OwnedOnServer("DayLog").empty());
    EXPECT_TRUE(RecordFiles("DayLog").isEmpty());
}

TEST_F(DiarySyncTest, DatesStayPutInEveryZoneAcrossDaylightSavingAndTravel)
{
    const QByteArrayList zones{"America/Los_Angeles", "Asia/Kolkata", "Pacific/Tongatapu"};
    for (const QByteArray& home : zones) {
        SCOPED_TRACE(home.constData());
        // Los Angeles moves its clocks on the 8th.
        Clock::SetZone(QTimeZone(home));
        Clock::Set(DateTime(2026, 3, 7, 23, 30));
        StartOnline(home);
        Clock::Set(DateTime(2026, 3, 9, 0, 30));
        User().NewDay();
        User().EatFood(EatenFood("egg", 1));
        Settle();
        ConvertAccount();
        // The date is stored as its plain digits. In Tongatapu 00:30 on the 9th is still 11:30 on
        // the 8th in UTC, so a converted date would land on the day before.
        EXPECT_EQ(OwnedOnServer("DayLog").at(0)->Get<DateTime>("LogDate"), DateTime(2026, 3, 9));

        const auto expectTheSameDiary = [] {
            EXPECT_EQ(Logs().FirstDay(), DateTime(2026, 3, 7));
            EXPECT_EQ(Logs().GetLogCount(), 2);
            // The 7th to the 9th make three days, though the 8th has no log.
            EXPECT_EQ(User().DayCount(), 3);
            EXPECT_EQ(User().CurrentLog()->LogDate(), DateTime(2026, 3, 9));
        };
        for (const QByteArray& away : zones) {
            Clock::SetZone(QTimeZone(away));
            StartOffline(home);
            expectTheSameDiary();
            // The name differs for each pair of zones, so each login is that of a device with no
            // diary of its own yet.
            StartLoggedIn(home + " to " + away);
            expectTheSameDiary();
        }
    }
}
