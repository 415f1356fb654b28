#include "ildrun/schedule/ScheduleFixture.h"

namespace {

using ScheduleJourneyTest = ScheduleFixture;

TEST_F(ScheduleJourneyTest, AWeekdayIsPlannedByTapping)
{
    Driver& app = OpenWindow();
    Bar().Push("IldrunSchedule");
    app.Settle();
    app.See("Plan your week of fasts");
    // Saturday is selected: tapping it again asks how to edit it.
    app.Tap("@CalendarDay6");
    app.See("How would you like to edit the Fast Schedule for Saturday?");
    app.Tap("Change Schedule");
    app.See("Step 1 of 4");
    app.Tap("Next");
    app.Tap("@StartHourUp");
    app.See("11");
    app.Tap("Next");
    app.See("hours");
    app.Tap("@FastLength_InlineNumericUp");
    app.See("17");
    app.Tap("Next");
    app.See("Summary");
    app.Tap("Save");
    app.Gone("Step 4 of 4");
    EXPECT_EQ(Stored()[6], "11,0,17,Active");
    app.See("11:00");
    app.See("04:00");
}

} // namespace

namespace {

TEST_F(ScheduleJourneyTest, TheEndHandleIsDraggedAroundTheDial)
{
    Driver& app = OpenWindow();
    IldrunSchedule& screen = Open("---|20,0,16,Active|---|---|---|---|---", 1);
    app.Settle();
    app.See("12:00");
    // From the bottom of the dial towards two o'clock in the afternoon, lower left: the fast ends two hours later.
    app.Drag("@ClockHour_AddPoint", {-80, -20});
    EXPECT_EQ(Stored()[1], "20,0,18,Active");
    EXPECT_EQ(screen.EndText(), "14:00");
    app.See("14:00");
}

} // namespace
