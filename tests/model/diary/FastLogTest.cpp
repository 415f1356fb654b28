/*
 * Checks how stored fasts are split over calendar days, which one may keep running, and how their
 * times survive damage and a move to another device. StoreFast takes local times and adds the fast
 * to Fasts(), whose answers the tests then compare. Calendar days are local ones, whereas a fast
 * gives its own times in UTC.
 */
#include "base/Clock.h"
#include "base/Files.h"
#include "support/ModelSandbox.h"

class FastLogTest : public ModelSandbox {
protected:
    static FastLogPtr StoreFast(DateTime localStart, int hours, bool active = false)
    {
        const auto fast = std::make_shared<FastLog>(localStart.WithKind(DateTimeKind::Local), hours, 180, false);
        fast->SetFastActive(active);
        fast->SetDirty(true);
        Fasts().AddObject(fast);
        return fast;
    }
};

TEST_F(FastLogTest, HoursAreSplitAtLocalMidnightInEveryZone)
{
    for (const char* zone : {"America/Los_Angeles", "Asia/Kolkata", "Pacific/Tongatapu"}) {
        SCOPED_TRACE(zone);
        Clock::SetZone(QTimeZone(zone));
        // A device for each zone keeps the fasts of the earlier rounds out of the sums.
        StartOffline(zone);
        const DateTime monday(2026, 3, 2);
        StoreFast(monday.AddHours(20), 40);
        // From Monday 20:00, 40 hours last until Wednesday noon: 4 + 24 + 12. The zeros are the
        // Sunday before and the Thursday after.
        const float expected[] = {0, 4, 24, 12, 0};
        for (int at = 0; at < 5; ++at) {
            // A downloaded diary date is of the universal kind.
            const DateTime day = monday.AddDays(at - 1).WithKind(DateTimeKind::Utc);
            EXPECT_EQ(Fasts().CalculateFastedHoursForDay(day), expected[at]);
            EXPECT_EQ(Fasts().FindLogsForDay(day).size(), expected[at] > 0 ? 1u : 0u);
        }
    }
}

TEST_F(FastLogTest, OnlyTheLatestFastKeepsRunningAndItCountsUpToNow)
{
    StartOffline();
    Clock::Set(DateTime(2026, 3, 7, 10));
    const FastLogPtr latest = StoreFast(DateTime(2026, 3, 6, 18), 48, true);
    const FastLogPtr forgotten = StoreFast(DateTime(2026, 3, 1, 8), 10, true);
    StoreFast(DateTime(2026, 3, 1, 8), 12);
    Fasts().ClearActiveFasts();

    // The 12-hour fast has the same start as the forgotten one, and only one fast for that start
    // remains. The list runs from oldest to newest.
    EXPECT_EQ(Fasts().GetAllFastLogsByDate(), (std::vector{forgotten, latest}));
    EXPECT_FALSE(forgotten->FastActive());
    EXPECT_EQ(Fasts().CalculateFastedHoursForDay(DateTime(2026, 3, 6)), 6);
    // Midnight to 10:00, the set time. The 48 planned hours would fill the whole day.
    EXPECT_EQ(Fasts().CalculateFastedHoursForDay(DateTime(2026, 3, 7)), 10);
    // The span includes a start equal to its beginning, but ends at midnight, before the latest
    // fast's 18:00.
    EXPECT_EQ(Fasts().FindTotalLogsInDateSpan(DateTime(2026, 3, 1, 8), DateTime(2026, 3, 6)), 1);
}

TEST_F(FastLogTest, AFastWhoseStartCannotBeReadNeverPassesForTheLatest)
{
    StartOffline();
    const FastLogPtr running = StoreFast(DateTime::Now().AddHours(-2), 16, true);
    const FastLogPtr damaged = StoreFast(DateTime::Now().AddHours(-30), 16);
    QByteArray text = *Files::Read(damaged->SavePath());
    // The file stays valid JSON: the start becomes a number, and the old text moves to another
    // key. Only the start is lost, so the record is still read. If it then passed for the latest,
    // ClearActiveFasts would stop the one really running.
    text.replace(text.indexOf("\"StartDate\":\""), 13, "\"StartDate\":-1, \"Gone\":\"");
    ASSERT_TRUE(Files::WriteAtomically(damaged->SavePath(), text));

    StartOffline();
    EXPECT_EQ(Fasts().LatestLog()->UniqueID(), running->UniqueID());
    Fasts().ClearActiveFasts();
    EXPECT_TRUE(Fasts().LatestLog()->FastActive());
}

TEST_F(FastLogTest, AFastKeepsItsTimesOnAnotherDevice)
{
    Clock::SetZone(QTimeZone("Asia/Kolkata"));
    StartOnline();
    StoreFast(DateTime(2026, 3, 2, 20), 16);
    Settle();
    ConvertAccount();
    StartLoggedIn();
    ASSERT_NE(Fasts().LatestLog(), nullptr);
    // Kolkata is 5:30 ahead of UTC, so 20:00 becomes 14:30, and 16 hours later is 06:30.
    EXPECT_EQ(Fasts().LatestLog()->StartDate(), DateTime(2026, 3, 2, 14, 30));
    EXPECT_EQ(Fasts().LatestLog()->GoalTime(), DateTime(2026, 3, 3, 6, 30));
    EXPECT_EQ(Fasts().LatestLog()->StartWeight(), 180);
}
