/*
 * Tests the dial, the wizard and the week strip apart from the schedule screen that joins them.
 * Days go in as FastSchedule entries or as stored text, and what comes back is read as angles,
 * mark styles and labels. Weekdays count from 0 for Sunday to 6 for Saturday. The dial and wizard
 * tests need no user or device, while the strip test runs inside the sandbox.
 */
#include "common/fasting/FastSchedule.h"
#include "ildrun/schedule/ScheduleDial.h"
#include "ildrun/schedule/ScheduleWizard.h"
#include "ildrun/schedule/WeekStrip.h"

#include "support/Sandbox.h"

namespace {

// A valid entry on the full hour. A test that cares about minutes sets them afterwards, and
// Day(22, 4) ends at 2 on the next day because the length may run past midnight.
FastSchedule::Entry Day(int hour, int length, bool active = true)
{
    return {.valid = true, .hour = hour, .minute = 0, .length = length, .active = active};
}

TEST(ScheduleDialAlone, DrawsTheArcHandlesAndMarksOfADay)
{
    struct Case {
        const char* what;
        FastSchedule::Entry day;
        double ringStart, ringSweep, startHandle, endHandle;
        bool handles, allDayShown, allDayOn;
        QList<int> insideHours; ///< The marks inside the fast, by hour 1..24.
    };
    // An hour is 15 degrees and the handles sit 4 degrees inside the ring's ends: Day(6, 4) starts
    // at 6 * 15 = 90, sweeps 60 and has handles at 94 and 150 - 4 = 146. Over midnight the angle
    // wraps: 330 + 60 = 390 is 30, less 4 is 26. From 24 hours on the sweep stays at 360 and the
    // handles go.
    const Case cases[] = {
        {"within a day", Day(6, 4), 90, 60, 94, 146, true, true, false, {6, 7, 8, 9, 10}},
        {"over midnight", Day(22, 4), 330, 60, 334, 26, true, true, false, {1, 2, 22, 23, 24}},
        {"inactive: no handles", Day(6, 4, false), 90, 60, 94, 146, false, true, false, {6, 7, 8, 9, 10}},
        {"a whole day", Day(0, 24), 0, 360, 0, 0, false, true, true, {}},
        {"more than a day fills the dial", Day(20, 30), 300, 360, 0, 0, false, false, false, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ScheduleDial dial;
        dial.Show(test.day);
        EXPECT_TRUE(dial.IsRingShown());
        EXPECT_DOUBLE_EQ(dial.RingStartAngle(), test.ringStart);
        EXPECT_DOUBLE_EQ(dial.RingSweep(), test.ringSweep);
        EXPECT_EQ(dial.AreHandlesShown(), test.handles);
        // Rows without handles don't have their handle angles checked, so the values in those
        // columns carry no promise.
        if (test.handles) {
            EXPECT_DOUBLE_EQ(dial.StartHandleAngle(), test.startHandle);
            EXPECT_DOUBLE_EQ(dial.EndHandleAngle(), test.endHandle);
        }
        EXPECT_EQ(dial.IsAllDayShown(), test.allDayShown);
        EXPECT_EQ(dial.IsAllDayOn(), test.allDayOn);
        ASSERT_EQ(dial.HourMarks().size(), ScheduleDial::HourMarkCount);
        for (int hour = 1; hour <= ScheduleDial::HourMarkCount; ++hour) {
            // Both ends count as inside, so four hours from 6 mark five hours, 6 to 10. A fast of
            // 24 hours or more marks the whole dial, which is why those rows leave the list empty.
            // Inside outranks the third-hour style: 6 and 9 are expected as Inside in the first
            // row.
            const bool inside = test.day.length >= 24 || test.insideHours.contains(hour);
            const QString expected = inside          ? ScheduleDial::Inside
                                     : hour % 3 == 0 ? ScheduleDial::Third
                                                     : ScheduleDial::Unmarked;
            EXPECT_EQ(dial.HourMarks()[hour - 1], expected) << hour;
        }
    }

    // A day without a fast blanks the dial and keeps every third mark.
    ScheduleDial blank;
    blank.Show(Day(6, 4));
    // A real day is shown first so that the blank look must come from clearing it. The eight marks
    // left are hours 3, 6, 9 and so on to 24.
    blank.Show({});
    EXPECT_FALSE(blank.IsRingShown());
    EXPECT_FALSE(blank.AreHandlesShown());
    EXPECT_FALSE(blank.IsAllDayShown());
    EXPECT_EQ(blank.HourMarks().count(ScheduleDial::Third), 8);
    EXPECT_EQ(blank.HourMarks().count(ScheduleDial::Inside), 0);
}

TEST(ScheduleDialAlone, ADragNeverChangesAnEmptyDayOrTheMinuteAndFindsTheNearestMark)
{
    const FastSchedule::Entry empty;
    EXPECT_FALSE(ScheduleDial::Dragged(empty, true, 5).valid);
    FastSchedule::Entry day = Day(20, 16);
    day.minute = 30;
    // With false the start moves and the end stays put: 20:30 plus 16 hours ends at 12:30, so a
    // start at 19:30 makes the length 17.
    const FastSchedule::Entry moved = ScheduleDial::Dragged(day, false, 19);
    EXPECT_EQ(moved.hour, 19);
    EXPECT_EQ(moved.length, 17);
    EXPECT_EQ(moved.minute, 30);
    EXPECT_TRUE(moved.active);
    for (int hour = 0; hour < ScheduleDial::HoursInDay; ++hour) {
        // Marks are stored from hour 1 at index 0, so hour 0 is found at index 23, the mark of
        // hour 24. Scaling by 0.8 moves the point off the mark, as a finger would be, and the same
        // hour must still be found.
        const QPointF mark = ScheduleDial::HourMarkPosition((hour + 23) % 24);
        EXPECT_EQ(ScheduleDial::NearestHour(mark * 0.8), hour) << hour;
    }
}

TEST(ScheduleWizardAlone, WalksItsPagesAndKnowsTheDaysOfEachType)
{
    ScheduleWizard wizard;
    const QStringList week = FastSchedule::SplitSchedule(FastSchedule::EmptySchedule);
    wizard.Open(week, 3);
    EXPECT_TRUE(wizard.IsShown());
    EXPECT_EQ(wizard.CurrentStep(), ScheduleWizard::TypeStep);
    EXPECT_EQ(wizard.BackText(), "Cancel");
    EXPECT_FALSE(wizard.GoBack()) << "the first page cancels";
    EXPECT_TRUE(wizard.Advance());
    EXPECT_EQ(wizard.BackText(), "Back");
    EXPECT_TRUE(wizard.Advance());
    EXPECT_TRUE(wizard.Advance());
    EXPECT_EQ(wizard.CurrentStep(), ScheduleWizard::SummaryStep);
    EXPECT_EQ(wizard.NextText(), "Save");
    // Advance and GoBack return false when there is no page to go to, and the caller then saves or
    // cancels. The step stays on the summary, whose number equals the step count because steps
    // start at 1.
    EXPECT_FALSE(wizard.Advance()) << "the summary saves";
    EXPECT_EQ(wizard.CurrentStep(), ScheduleWizard::StepCount());
    EXPECT_EQ(wizard.StartCopy(), week);

    struct Case {
        QString type;
        std::optional<int> firstDay;
        QList<int> groupDays;
        int longest;
    };
    // One day starts at the weekday given to Open, here 3, has no group and may last up to
    // LongestFast. The group types stop at 24 hours, since a longer fast would run into the next
    // day's.
    const Case cases[] = {
        {ScheduleWizard::OneDay, 3, {}, FastSchedule::LongestFast},
        {ScheduleWizard::Weekdays, 1, {1, 2, 3, 4, 5}, 24},
        {ScheduleWizard::Weekends, 0, {0, 6}, 24},
        {ScheduleWizard::EveryDay, std::nullopt, {0, 1, 2, 3, 4, 5, 6}, 24},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.type.toStdString());
        ASSERT_TRUE(wizard.SetType(test.type));
        EXPECT_EQ(wizard.FirstDay(), test.firstDay);
        EXPECT_EQ(wizard.GroupDays(), test.groupDays);
        EXPECT_EQ(wizard.LongestLength(), test.longest);
        EXPECT_EQ(wizard.CoversFollowingDays(), test.type == ScheduleWizard::OneDay);
    }
    // An unknown type is refused and the last accepted one, EveryDay from the loop, stays in
    // force.
    EXPECT_FALSE(wizard.SetType("Fortnightly"));
    EXPECT_EQ(wizard.Type(), ScheduleWizard::EveryDay);
    wizard.Close();
    EXPECT_FALSE(wizard.IsShown());
}

TEST(ScheduleWizardAlone, FillsAnEmptyDayAndWritesItsPages)
{
    const DateTime now(2026, 3, 11, 14, 20);
    // An empty day takes the current hour with the minutes dropped, 14:20 giving 14:00. Only an
    // invalid entry is filled: the inactive day below keeps its 30 hours.
    const FastSchedule::Entry filled = ScheduleWizard::Filled({}, now);
    EXPECT_TRUE(filled.valid);
    EXPECT_EQ(filled.hour, 14);
    EXPECT_EQ(filled.minute, 0);
    EXPECT_EQ(filled.length, ScheduleWizard::DefaultLength);
    EXPECT_TRUE(filled.active);
    EXPECT_EQ(ScheduleWizard::Filled(Day(6, 30, false), now).length, 30) << "a planned day stays";

    ScheduleWizard wizard;
    wizard.Open({}, 2);
    FastSchedule::Entry day = Day(21, 30);
    day.minute = 5;
    // 21:05 plus 30 hours is 03:05 two days later, so the end reads am, and 30 hours are also
    // spelled out as 1 day and 6 hours. The summary's date is that of the time passed in.
    wizard.Show(day, 2, true, now);
    EXPECT_EQ(wizard.DayText(), "Tuesday");
    EXPECT_EQ(wizard.OneDayText(), "Tuesday");
    EXPECT_EQ(wizard.SummaryDateText(), "(03/11)");
    // Without a user the clock has twelve hours.
    EXPECT_EQ(wizard.HourText(), "09");
    EXPECT_EQ(wizard.MinuteText(), "05");
    EXPECT_EQ(wizard.FastStartTimeText(), "09     05");
    EXPECT_TRUE(wizard.IsPmStrong());
    EXPECT_FALSE(wizard.IsAmStrong());
    EXPECT_EQ(wizard.StartText(), "09:05pm");
    EXPECT_EQ(wizard.EndText(), "03:05am");
    EXPECT_EQ(wizard.ExtendedLabel(), "1 Days, 6 Hours");
    EXPECT_EQ(wizard.LengthCaption(), "hours, 1 Days, 6 Hours");
    EXPECT_EQ(wizard.FinalLengthText(), "30");

    wizard.SetType(ScheduleWizard::Weekends);
    // A group has a name in place of the weekday and no single date. Exactly 24 hours still uses
    // the plain captions, so the day count starts above that.
    wizard.Show(Day(8, 24), 0, false, now);
    EXPECT_EQ(wizard.DayText(), "Weekends");
    EXPECT_EQ(wizard.OneDayText(), "Tuesday") << "the opened day";
    EXPECT_EQ(wizard.SummaryDateText(), "");
    EXPECT_FALSE(wizard.IsAmStrong()) << "a 24-hour clock marks neither half";
    EXPECT_EQ(wizard.ExtendedLabel(), "Fast");
    EXPECT_EQ(wizard.LengthCaption(), "hour fast");
}

// The cells ask the device whether the look is dark.
using WeekStripAlone = Sandbox;

TEST_F(WeekStripAlone, ShowsEachDaysFastAndWrapsRoundTheWeek)
{
    WeekStrip strip;
    // Four entries stand for seven days. The inactive day still tells its 8 hours, while the
    // unreadable hour and the days past the end of the list count as days without a fast.
    strip.Show({"---", "20,0,16,Active", "8,0,8,Inactive", "x,0,16,Active"}, 1);
    EXPECT_EQ(strip.CalendarDay(0)->HourText(), "--");
    EXPECT_EQ(strip.CalendarDay(1)->HourText(), "16");
    EXPECT_TRUE(strip.CalendarDay(1)->IsSelected());
    EXPECT_FALSE(strip.CalendarDay(2)->IsSelected());
    EXPECT_EQ(strip.CalendarDay(2)->SpokenText(), "Tuesday, 8 hours");
    EXPECT_EQ(strip.CalendarDay(3)->SpokenText(), "Wednesday, no fast") << "a damaged entry";
    EXPECT_EQ(strip.CalendarDay(6)->HourText(), "--") << "a missing one";
    // Days run from 0 to 6, so a caller that may pass 7 has to check for null.
    EXPECT_EQ(strip.CalendarDay(7), nullptr);
    EXPECT_EQ(WeekStrip::Neighbour(6, true), 0);
    EXPECT_EQ(WeekStrip::Neighbour(0, false), 6);
    EXPECT_EQ(WeekStrip::Neighbour(3, true), 4);
}

} // namespace
