/*
 * Checks which day logs the manager opens, how it picks among several for one date, and what
 * deleting, clearing and damage leave behind. WriteFile puts files on disk without telling the
 * manager, so a log counts only after the next start or an explicit AddObject. Day numbers run
 * from the first log's date, which is day 1, so they shift when that log changes.
 */
#include "base/Clock.h"
#include "base/Files.h"
#include "support/ModelSandbox.h"

#include <QFileInfo>

class FoodLogManagerTest : public ModelSandbox {
protected:
    /// Writes a log's file behind the manager's back.
    static DayLogPtr WriteFile(int daysFromToday, int entries = 0, const QString& serverID = {})
    {
        // The log is saved but never added, so several files for one date can exist, as the
        // duplicate test needs.
        const auto log = std::make_shared<DayLog>(DaysFromToday(daysFromToday));
        log->SetSerializedFood(QStringList(entries, EatenFood("egg", 1).Serialize()));
        log->SetStoredServerID(serverID);
        log->Save();
        return log;
    }
};

TEST_F(FoodLogManagerTest, AStartOpensTheLastMonthAndOlderDaysWhenAskedFor)
{
    StartOffline();
    for (int days = -99; days <= 0; ++days)
        WriteFile(days, 1);
    StartOffline();
    // Of the 100 days on disk a start opens only part, yet the counts cover all of them. Day 1 is
    // among the opened ones; day 60, 40 days back, is not.
    EXPECT_EQ(Logs().Count(), 33);
    EXPECT_EQ(Logs().GetLogCount(), 100);
    EXPECT_EQ(User().DayCount(), 100);
    EXPECT_EQ(User().CurrentLog(), Logs().GetLog(100));
    EXPECT_TRUE(Logs().HasDay(1));
    EXPECT_FALSE(Logs().HasDay(60));
    EXPECT_EQ(Logs().GetLast07Logs().size(), 7u);
    // The two longer lists hold one day more than their names say, as today comes on top; the
    // 7-day list does not.
    EXPECT_EQ(Logs().GetLast30Logs().size(), 31u);
    EXPECT_EQ(Logs().GetLast90Logs().size(), 91u);

    // Fetched before the bulk load, which must keep this very object. A second copy would leave
    // the user editing a log that the manager no longer knows.
    const DayLogPtr old = Logs().GetLog(DaysFromToday(-40));
    User().SetCurrentLog(old);
    Logs().LoadExtendedDays();
    EXPECT_TRUE(Logs().HasDay(2));
    Settle();
    EXPECT_EQ(Logs().Count(), 100);
    EXPECT_EQ(Logs().GetLogsInRange(60, 60), std::vector{old});
    EXPECT_EQ(Logs().GetObject(old->UniqueID()), old);
    EXPECT_EQ(User().CurrentLog(), old);
}

TEST_F(FoodLogManagerTest, AfterMonthsAwayTheLatestDayIsShownAndDamagedFilesAreSkipped)
{
    StartOffline();
    WriteFile(-90);
    const QString spaced = WriteFile(-60)->SavePath();
    // Spaces around the colons are valid JSON, so this file has to be read like the others.
    Files::WriteAtomically(spaced, Files::Read(spaced)->replace("\":\"", "\" : \""));
    const QString cutOff = WriteFile(-50)->SavePath();
    Files::WriteAtomically(cutOff, Files::Read(cutOff)->chopped(5));
    Files::WriteAtomically(AppInfo::DataPath("DayLog/noise.json"), "noise");

    StartOffline();
    EXPECT_EQ(User().CurrentLog()->LogDate(), DaysFromToday(-60));
    // From 90 to 60 days back, both included, makes 31. The cut-off file would be the latest day,
    // but is left out of both counts.
    EXPECT_EQ(User().DayCount(), 31);
    EXPECT_EQ(Logs().GetLogCount(), 2);
}

TEST_F(FoodLogManagerTest, ADayWithAStrayByteIsKeptAndADeviceNamedLikeADayIsLeftAlone)
{
    StartOffline();
    const DayLogPtr written = WriteFile(-1, 2);
    written->SetNotes(QString::fromUtf8("tired \xc3\xa9"));
    written->Save();
    const QString path = written->SavePath();
    // A lone e9 byte is not valid UTF-8. It turns into the replacement character U+FFFD, and the
    // day's two entries survive.
    Files::WriteAtomically(path, Files::Read(path)->replace("tired \xc3\xa9", "tired \xe9"));
    const QString zero = AppInfo::DataPath("DayLog/zero.json");
    // Reading this device never comes to an end, so the start must turn the link down before
    // opening it.
    ASSERT_TRUE(QFile::link("/dev/zero", zero));

    const LogCapture log;
    StartOffline();
    const DayLogPtr read = Logs().GetLog(DaysFromToday(-1));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->FoodCount(), 2);
    EXPECT_EQ(read->Notes(), QString::fromUtf8("tired \xef\xbf\xbd"));
    EXPECT_TRUE(log.Contains("INVALID DayLog DATA!  zero.json: a link, not a file"));
    EXPECT_TRUE(QFileInfo(zero).isSymLink());
    // What the user wrote in the diary must not end up in the log.
    EXPECT_FALSE(log.Contains("tired"));
}

TEST_F(FoodLogManagerTest, OfTwoLogsForOneDateTheFullerIsKeptEverywhere)
{
    StartOffline();
    for (const char* serverID : {"a", "b", "c", ""})
        WriteFile(0, 0, serverID);
    const QString fullest = WriteFile(0, 1, "d")->UniqueID();
    StartOffline();
    EXPECT_EQ(User().CurrentLog()->UniqueID(), fullest);

    // With one entry on both sides the log already in place stays; only more entries win.
    Logs().AddObject(WriteFile(0, 1, "e"));
    EXPECT_EQ(Logs().GetLog(1)->UniqueID(), fullest);
    const DayLogPtr fuller = WriteFile(0, 2, "f");
    Logs().AddObject(fuller);
    EXPECT_EQ(User().CurrentLog(), fuller);
    EXPECT_EQ(Logs().LatestLog(), fuller);
    EXPECT_EQ(Logs().GetLogsInRange(1, 1), std::vector{fuller});
    // Four empty logs, then d, e and f: the losers' files are left on disk.
    EXPECT_EQ(RecordFiles("DayLog").size(), 7);
}

TEST_F(FoodLogManagerTest, ADeletedDayStaysDeleted)
{
    StartDiary();
    const DayLogPtr before = StoreDay(DaysFromToday(-2));
    Logs().DeleteObject(User().CurrentLog());
    // Changing the weight after the deletion must not write the deleted day back to disk.
    User().SetCurrentWeightInLbs(160);

    EXPECT_EQ(Logs().LatestLog(), before);
    EXPECT_EQ(User().CurrentLog(), before);
    EXPECT_EQ(User().DayCount(), 1);
    EXPECT_EQ(RecordFiles("DayLog").size(), 1);
}

TEST_F(FoodLogManagerTest, ClearingLeavesNothingForTheNextAccount)
{
    StartOffline();
    // The day 100 days back lies outside what a start opens, so clearing has to go by the files
    // and not just by the logs in memory.
    for (const int days : {-200, -100, 0})
        WriteFile(days);
    StartOffline();
    Logs().AddRecentFood("mine");
    for (const char* name : {"12.jpg", "-1.jpg", "a-Before.jpg", "profIcon.jpg"})
        Files::WriteAtomically(AppInfo::DataPath(name), "picture");

    SaveableManagerBase::ClearLocalDataForAllManagers();
    EXPECT_TRUE(RecordFiles("DayLog").isEmpty());
    EXPECT_EQ(Files::List(AppInfo::Current().DataDirectory, ".jpg"), QStringList());
    EXPECT_EQ(Logs().LatestLog(), nullptr);
    EXPECT_FALSE(User().LogSet());
    EXPECT_FALSE(Logs().IsFoodRecent("mine"));
    // With the first log gone, counting begins today again instead of 200 days ago.
    EXPECT_EQ(Logs().FirstDay(), DaysFromToday(0));
}

TEST_F(FoodLogManagerTest, RecentFoodsAreThoseEatenOrEditedLatelyAndNotHidden)
{
    StartOffline();
    const QString eaten = StoreFood("Eaten", 1)->UniqueID();
    const QString unused = StoreFood("Unused", 1)->UniqueID();
    const auto hidden = StoreFood("Hidden", 1);
    hidden->SetUnhideDate(DateTime::UtcNow());
    hidden->SetDirty(true);
    // Not eaten, but just saved, which is enough to be recent.
    EXPECT_TRUE(Logs().IsFoodRecent(unused));
    Clock::Advance(TimeSpan::FromDays(40));
    StoreDay(DaysFromToday(0), {eaten, hidden->UniqueID()});

    StartOffline();
    EXPECT_TRUE(Logs().IsFoodRecent(eaten));
    EXPECT_FALSE(Logs().IsFoodRecent(unused));
    // Eaten today, but still left out after a start; it comes back only with the rescan below.
    EXPECT_FALSE(Logs().IsFoodRecent(hidden));
    Logs().RescanRecentFoods();
    EXPECT_TRUE(Logs().IsFoodRecent(hidden));
    EXPECT_FALSE(Logs().IsFoodRecent(unused));
    // Zero turns the age limit off, so even the food untouched for 40 days is recent, without
    // another rescan.
    User().SetHideFoodOlderThanDays(0);
    EXPECT_TRUE(Logs().IsFoodRecent(unused));
}
