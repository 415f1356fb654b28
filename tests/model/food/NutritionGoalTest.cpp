/*
 * Checks how a goal keeps its week of scheduled days, how one goal is picked for today, and how
 * goals reach another start of the app through the server. A goal or profile by itself is tested
 * without starting the model, while the other tests start it first and store their goals in it.
 */
#include "base/Clock.h"
#include "model/diary/NutritionProfile.h"
#include "support/ModelSandbox.h"

using NutritionGoalTest = ModelSandbox;

TEST_F(NutritionGoalTest, AScheduleIsAlwaysAWholeWeek)
{
    NutritionGoal goal;
    // A long text is cut to seven days and a short one filled up with zeros, so "01" counts as
    // 0100000. Days outside 0 to 6 are ignored when set and read as unscheduled.
    goal.SetScheduledDays("111111111");
    EXPECT_EQ(goal.Get<QString>("ScheduledDays"), "1111111");
    goal.Set("ScheduledDays", "01");
    EXPECT_FALSE(goal.ScheduledForDay(DayOfWeek::Friday));
    goal.SetScheduledDay(6, true);
    goal.SetScheduledDay(7, true);
    EXPECT_EQ(goal.ScheduledDays(), "0100001");
    EXPECT_FALSE(goal.ScheduledForDay(-1));
}

TEST_F(NutritionGoalTest, TodaysGoalIsTheFirstScheduledElseTheFirst)
{
    StartOffline();
    EXPECT_FALSE(Goals().GetGoalForToday());
    // Day 0 is Sunday. The sandbox's today falls on a weekend, so this goal wins only as the
    // fallback.
    const NutritionGoalPtr weekdays = StoreGoal("Weekdays", 1800, "0111110");
    EXPECT_EQ(Goals().GetGoalForToday(), weekdays);

    const NutritionGoalPtr weekend = StoreGoal("Weekend", 1800, "1000001");
    StoreGoal("Saturday", 1800, "0000001");
    EXPECT_EQ(Goals().GetGoalForToday(), weekend);
    EXPECT_EQ(Goals().DaysScheduled(6), 2);
    EXPECT_EQ(Goals().DaysScheduled(7), 0);
}

TEST_F(NutritionGoalTest, GoalsTravelBetweenDevices)
{
    StartOnline();
    ConvertAccount();
    User().SetCurrentWeightInLbs(150);
    User().SetGoalWeightInLbs(140);
    User().SetHeightInInches(65);
    const NutritionGoalPtr made = Goals().CreateDefaultGoal();
    made->SetDirty(true);
    Goals().AddObject(made);
    Settle();

    StartLoggedIn();
    const NutritionGoalPtr received = Goals().GetObject(made->UniqueID());
    ASSERT_TRUE(received);
    EXPECT_EQ(received->CalorieGoal(), 1586);
    EXPECT_EQ(received->CarbGoal(), 159);
    GoOffline();
    Clock::Advance(TimeSpan::FromMinutes(1));
    received->SetFiberGoal(12.5f);
    received->SetScheduledDay(0, false);
    received->SetDirty(true);
    StartOnline("second");

    StartOnline();
    EXPECT_EQ(Goals().GetObject(made->UniqueID())->FiberGoal(), 12.5f);
    EXPECT_EQ(Goals().GetObject(made->UniqueID())->ScheduledDays(), "0111111");
    EXPECT_EQ(int(OwnedOnServer("NutritionGoal").size()), Goals().Count());
}

TEST(NutritionProfile, ReadsOnlyWholeProfiles)
{
    const QString text = "Base▶1800▶150▶60▶120";
    NutritionProfile profile(text);
    EXPECT_EQ(profile.FatGoal, 60);
    // The last text fails at its fourth field, after a name and two readable numbers. A failed
    // load must leave the profile as it was.
    for (const char* broken : {"", "a▶b▶1▶2▶3▶4", "Other▶1▶2▶x▶4"})
        EXPECT_FALSE(profile.LoadFromString(broken)) << broken;
    EXPECT_EQ(profile.ConvertToString(), text);
}
