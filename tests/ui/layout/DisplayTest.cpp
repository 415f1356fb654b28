/*
 * Dates, times, colours and the shape of the screen are checked as the person would see them. The
 * formatters are static and take their settings from the current LocalUser, so the tests change
 * the user and not the call. The Display tests need no backend and act on the simulated device,
 * watching the signals that follow.
 */
#include "model/user/LocalUser.h"
#include "support/BackendSandbox.h"
#include "ui/layout/DisplayDateTime.h"
#include "ui/layout/OrbiskHelper.h"
#include "ui/layout/OrientationDetector.h"
#include "ui/theme/Look.h"

namespace {

class DisplaySettings : public BackendSandbox {
protected:
    DisplaySettings() { StartOnline(); }
    LocalUser& User() { return LocalUser::Instance ? *LocalUser::Instance : *Make<LocalUser>(); }
};

TEST_F(DisplaySettings, DatesFollowTheCalendarFormat)
{
    const DateTime date(2025, 3, 7);
    // The first flag adds the year and the second gives it four digits. An unknown pattern, as in
    // the last case, falls back to the month first.
    EXPECT_EQ(DisplayDateTime::DateToCalendarFormat(date, false, false), "03/07");
    const std::tuple<QString, QString, QString> cases[] = {{"dd/mm/yyyy", "07/03/2025", "07/03/25"},
                                                           {"yyyy/mm/dd", "2025/03/07", "25/03/07"},
                                                           {"other", "03/07/2025", "03/07/25"}};
    for (const auto& [pattern, full, brief] : cases) {
        User().SetCalendarFormat(pattern);
        EXPECT_EQ(DisplayDateTime::DateToCalendarFormat(date, true, true), full);
        EXPECT_EQ(DisplayDateTime::DateToCalendarFormat(date, true, false), brief);
        EXPECT_EQ(DisplayDateTime::DateToCalendarFormat({}, true, false), "--/--/--");
    }
}

TEST_F(DisplaySettings, TheDaylightShiftMovesPointsInTimeButNotDates)
{
    User().SetDaylightSavings("-1 Hour");
    // Midnight less an hour is 23:00 the day before, so the date moves to the 6th. The date-only
    // form leaves the shift out.
    EXPECT_EQ(DisplayDateTime::DateToCalendarFormat({2025, 3, 7}, false, false), "03/06");
    EXPECT_EQ(DisplayDateTime::DateOnlyToCalendarFormat({2025, 3, 7}, false, false), "03/07");
    EXPECT_EQ(DisplayDateTime::DateTimeToClockFormat({2025, 3, 7, 0, 15}, ":", false), "11:15");
    EXPECT_EQ(DisplayDateTime::CheckAMPM(0), "pm");

    User().SetDaylightSavings("+1 Hour");
    const DateTime late(2025, 3, 7, 23, 30, 9);
    // 23:30 plus an hour is 0:30, read as 12:30 in the morning, or as 00:30:09 on the 24-hour
    // clock with seconds.
    EXPECT_EQ(DisplayDateTime::DateTimeToClockFormat(late, ":", false), "12:30");
    EXPECT_EQ(DisplayDateTime::CheckAMPM(23), "am");
    User().SetTwelveHourFormat(false);
    EXPECT_EQ(DisplayDateTime::DateTimeToClockFormat(late, ":", true), "00:30:09");
}

using Display = Sandbox;

TEST_F(Display, ASpanHasDaysOrSecondsAsItsThirdField)
{
    // 26 hours and 309 seconds are 1 day, 2 hours, 5 minutes and 9 seconds. The first flag adds a
    // third field and the second makes it the days in front instead of the seconds behind; with
    // two fields the day is dropped.
    const TimeSpan span = TimeSpan::FromHours(26) + TimeSpan::FromSeconds(309);
    EXPECT_EQ(DisplayDateTime::TimeSpanToClockFormat(span, ":", false, true), "02:05");
    EXPECT_EQ(DisplayDateTime::TimeSpanToClockFormat(span, ":", true, true), "01:02:05");
    EXPECT_EQ(DisplayDateTime::TimeSpanToClockFormat(span, ":", true, false), "02:05:09");
}

TEST_F(Display, TheLookFollowsTheSystemThenTheSettingOfEachNewUser)
{
    const Look look;
    bool drawnDark = false;
    // The value is read inside the signal, so the look must have changed before it tells anyone.
    QObject::connect(&look, &Look::changed, [&] { drawnDark = look.IsDark(); });
    TheDevice().SetDarkMode(true);
    EXPECT_TRUE(drawnDark);
    Make<LocalUser>()->SetApplicationTheme(ThemeMode::Light);
    EXPECT_FALSE(drawnDark);

    // The reboot needs a scene to start, and an empty one will do. It ends the user's say, so the
    // dark system shows again until the new user brings back the stored light theme.
    SceneManager::Instance().Register("Start", [](QObject*) {});
    SceneManager::Instance().Reboot();
    StepFrames(2);
    EXPECT_TRUE(drawnDark);
    LocalUser* user = Make<LocalUser>();
    EXPECT_FALSE(drawnDark);

    TheDevice().SetDarkMode(false);
    // A value cast from 7 is drawn dark, even though the system is light by now.
    user->SetApplicationTheme(ThemeMode(7));
    EXPECT_TRUE(drawnDark);
}

TEST_F(Display, OnlyATabletShapedScreenTurns)
{
    int turns = 0;
    QObject::connect(&OrientationDetector::Instance(), &OrientationDetector::orientationChanged, [&] { ++turns; });
    // The last number is the running total of turns. The wide 1920 by 1080 is no tablet and causes
    // none; the first comes with the wide tablet, and the second on going back to a narrow phone.
    const std::tuple<QSize, bool, int> cases[] = {{{1920, 1080}, false, 0},
                                                  {{610, 1000}, true, 0},
                                                  {{2048, 1536}, true, 1},
                                                  {{1180, 820}, true, 1},
                                                  {{390, 844}, false, 2}};
    for (const auto& [size, tablet, turnsSoFar] : cases) {
        TheDevice().SetScreenSize(size);
        EXPECT_EQ(OrbiskHelper::IsTablet(), tablet) << size.width();
        EXPECT_EQ(turns, turnsSoFar) << size.width();
    }
}

} // namespace
