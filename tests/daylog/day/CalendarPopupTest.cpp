/*
 * Checks which days the calendar popup offers and what tapping one does: browse, copy a day or
 * move an entry to another date. The tests tap bare day numbers, so they depend on the sandbox's
 * today being March 7, 2026: 8 is tomorrow and 5 is two days ago. A popup opened from an entry's
 * Edit Date moves that entry, while one opened on its own browses and offers to copy.
 */
#include "daylog/calendar/CalendarPopup.h"
#include "daylog/day/DayLogFixture.h"

class LogCalendar : public DayLogFixture {
protected:
    /// The first and the last day of the shown month that can be tapped.
    static std::pair<int, int> OpenDays()
    {
        // Only the two ends are reported, so a gap between them would go unnoticed. A month with
        // no open day gives 0 and 0, which also keeps first() and last() off an empty list.
        QList<CalendarDayButton> cells = Top<CalendarPopup>().Cells();
        cells.removeIf([](const CalendarDayButton& cell) { return !cell.Available; });
        return cells.isEmpty() ? std::pair(0, 0) : std::pair(cells.first().Number, cells.last().Number);
    }
};

TEST_F(LogCalendar, OffersTheDiaryForBrowsingAndThirtyDaysForAMove)
{
    StartDiet();
    BeginDiary(60);
    // The two amounts lie on either side of what counts as food: 0.1 cups marks yesterday as
    // filled, while 0.05 cups leaves a log without food.
    Logs().CreateLog(DaysAgo(1), true)->SetWaterDrankCups(0.1f);
    Logs().CreateLog(DaysAgo(2), true)->SetWaterDrankCups(0.05f);
    CalendarPopup& calendar = *Stack().Push<CalendarPopup>();
    // Browsing reaches one day past today, the 7th. Sixty days back is January 6, where the
    // January range below starts.
    EXPECT_EQ(OpenDays(), std::pair(1, 8));
    EXPECT_TRUE(calendar.Cells()[5].HasFood);
    EXPECT_TRUE(calendar.Cells()[4].HasLog && !calendar.Cells()[4].HasFood);
    calendar.ChangeSelectedMonth(false);
    calendar.ChangeSelectedMonth(false);
    EXPECT_EQ(calendar.CurrentMonthText, "January, 2026");
    EXPECT_EQ(calendar.Cells()[4].Number, 1);
    EXPECT_EQ(OpenDays(), std::pair(6, 31));

    // A move is limited to thirty days that end today: February 6 to 28 are 23 days and March 1 to
    // 7 the other 7. Tomorrow is not offered.
    calendar.SetupForFoodLogChange(Eat("egg", 1));
    EXPECT_EQ(OpenDays(), std::pair(6, 28));
    EXPECT_FALSE(calendar.HasPreviousMonth);
    calendar.ChangeSelectedMonth(true);
    EXPECT_EQ(OpenDays(), std::pair(1, 7));
    EXPECT_FALSE(calendar.HasNextMonth);
}

TEST_F(LogCalendar, MovesAMealUnchangedToALaterDayWithoutALog)
{
    StartDiet();
    BeginDiary(4);
    const DayLogPtr source = Logs().GetLog(1);
    User().SetCurrentLog(source);
    const MealPtr meal = StoreMeal({EatenFood("egg", 2), EatenFood("bread", 1)});
    const QString first = EatMeal(meal, 1.5f, "Breakfast");
    EatMeal(meal, 3);
    const std::vector<EatenFood> before = source->FoodToday();
    OpenDayLog();

    // The 3rd is the entry's own day, so this move must change nothing.
    ChooseOption("3 Stew", "Edit Date");
    Top<CalendarPopup>().Tapped(3);
    EXPECT_EQ(source->FoodToday(), before);

    ChooseOption("3 Stew", "Edit Date");
    Top<CalendarPopup>().Tapped(5);
    EXPECT_EQ(User().CurrentLog(), source);
    EXPECT_EQ(Titles().filter("Stew"), QStringList("1.5 Stew"));
    // The first two entries belong to the 1.5 servings and the last two to the 3 that move. On the
    // empty target day the moved meal gets the group that the first meal got on its day.
    std::vector<EatenFood> moved(before.begin() + 2, before.end());
    for (EatenFood& entry : moved)
        entry.Group = first;
    Relaunch(false);
    EXPECT_EQ(Logs().GetLog(DaysAgo(2))->FoodToday(), moved);
}

TEST_F(LogCalendar, AnEntryMovedBackFromACopiedDayGetsAnIdOfItsOwn)
{
    StartDiet();
    Eat("egg", 1, "large");
    Today()->SetWaterDrankCups(3);
    OpenDayLog().ChangeDate();
    Top<CalendarPopup>().Tapped(8);
    Answer(1);
    EXPECT_EQ(Top<CalendarPopup>().CurrentDayNumberText, "Day 2");
    EXPECT_EQ(User().CurrentLog()->WaterDrankCups(), 0);
    // The copy holds the food but not the water. Today's egg and its copy now exist on two days,
    // and moving the copy back puts both into one log, where a shared ID would make them
    // indistinguishable.
    Top<CalendarPopup>().Tapped(8);

    ChooseOption("1 large Egg", "Edit Date");
    Top<CalendarPopup>().Tapped(7);
    EXPECT_EQ(User().CurrentLog()->FoodCount(), 0);
    const std::vector<EatenFood> entries = Today()->FoodToday();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_NE(entries[0].InstanceID, entries[1].InstanceID);
}

TEST_F(LogCalendar, ACopiedDayReachesTheServerAndAFailedRegistrationEndsTheWait)
{
    StartDietOnline();
    Eat("egg", 1);
    CalendarPopup& calendar = *Stack().Push<CalendarPopup>();
    calendar.Tapped(8);
    Answer(1);
    EXPECT_TRUE(calendar.IsLoading());
    ASSERT_TRUE(RunUntil([&] { return !calendar.IsLoading(); }, 30));
    EXPECT_TRUE(User().CurrentLog()->Registered());
    Settle();
    // A second object made from the server's ID shows what the server holds, apart from the log
    // already in memory.
    const auto stored = SyncObject::Create<DayLog>(User().CurrentLog()->ServerID());
    stored->Register();
    ASSERT_TRUE(RunUntil([&] { return !stored->Syncing(); }));
    EXPECT_EQ(stored->FoodCount(), 1);

    calendar.Tapped(9);
    Answer(1);
    // The connection drops after the copy is confirmed. The wait must still end, and the copied
    // day must still be on the device after a relaunch.
    TheDevice().SetReachable(false);
    ASSERT_TRUE(RunUntil([&] { return !calendar.IsLoading(); }, 30));
    Relaunch(false);
    EXPECT_EQ(Logs().GetLog(DaysAgo(-2))->FoodCount(), 1);
}
