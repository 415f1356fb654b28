/*
 * Drives the food grid through changes of day, bank resets, goal choices and fasts, and checks the
 * header, the banner and the question on screen. Each test stores its data or opens the grid,
 * triggers an action, then reads or answers the front popup before going on. The order matters: an
 * unanswered popup holds back the ones behind it, and the clock moves only when a test advances
 * it.
 */
#include "GridSandbox.h"
#include "base/Clock.h"
#include "common/native/NotificationManager.h"
#include "daylog/portions/PortionPanelWindow.h"
#include "foodgrid/day/DeveloperTools.h"

class GridDayTest : public GridSandbox {
protected:
    // Moves the clock while the frame loop is paused, so the grid meets the new date on resuming,
    // as after a spell in the background. Zero days gives a plain resume on the same date.
    static void ResumeAfterDays(int days)
    {
        FrameLoop::Instance().SetPaused(true);
        Clock::Advance(TimeSpan::FromDays(days));
        FrameLoop::Instance().SetPaused(false);
        PassTime(1);
    }

    FastLogPtr StartFast()
    {
        const auto fast = std::make_shared<FastLog>(DateTime::UtcNow(), 8, 150, false);
        // The fixed end gives the banner a literal text to compare with. The eight hours remaining
        // that a test expects hold only while the sandbox clock stands about eight hours before
        // it.
        fast->SetEndDate(DateTime(2026, 3, 7, 18, 30, 0, DateTimeKind::Utc));
        Fasts().AddObject(fast);
        // Three hours ahead outlasts the one hour that a test advances, so its removal there comes
        // from ending the fast.
        Make<NotificationManager>()->AddSavedNotification("HUNGRYFAST", "Hungry?", "Drink",
                                                          DateTime::Now().AddHours(3));
        return fast;
    }
};

TEST_F(GridDayTest, AnOldDayAsksOnceAndOnlyOnTheGrid)
{
    OpenGrid();
    // This hint is already open when the day changes, so the day question has to wait until
    // Answer(1) closes it.
    Grid().HiddenFoodsInfoTapped();
    ResumeAfterDays(17);
    EXPECT_TRUE(Question().startsWith("Foods can be marked"));
    Answer(1);
    EXPECT_EQ(Question(), "Are you ready to view today's food (Day 18)?");
    Answer(Popup::No);
    EXPECT_EQ(Header().DayTense, GridHeader::Past);

    // Resuming again on the same date must not repeat the declined question; ForceNewDay still
    // can.
    ResumeAfterDays(0);
    EXPECT_EQ(Question(), "");
    Grid().Day()->ForceNewDay();
    Answer(Popup::Yes);
    EXPECT_EQ(Header().Day, 18);
    EXPECT_EQ(Header().DayTense, GridHeader::Today);
}

TEST_F(GridDayTest, AWaitingQuestionIsNotSpentAndLapsesOnceTodayIsShown)
{
    OpenGrid();
    const DayLogPtr yesterday = User().CurrentLog();
    Grid().HiddenFoodsInfoTapped();
    ResumeAfterDays(1);
    // A question still waiting behind the hint must not mark the day as prompted, or it would be
    // lost.
    EXPECT_FALSE(yesterday->HasPrompted());

    User().NewDay();
    Answer(1);
    EXPECT_EQ(Question(), "");
}

TEST_F(GridDayTest, StartingADayAgainKeepsItsWeight)
{
    OpenGrid();
    const DayLogPtr today = User().CurrentLog();
    today->SetWeightRecord(150);
    User().NewDay();
    User().CurrentLog()->SetWeightRecord(148);
    // Goes back to day 1 with day 2 already stored, so starting day 2 again must find its 148 and
    // not replace it or carry over 150.
    User().SetCurrentLog(today);

    Grid().Day()->ForceNewDay();
    Answer(Popup::Yes);
    EXPECT_EQ(Header().Day, 2);
    EXPECT_EQ(User().CurrentLog()->WeightRecord(), 148);
}

TEST_F(GridDayTest, TheNewDayQuestionTellsWhatIsBankedAndDropped)
{
    const CustomFoodPtr food = StoreFood("Loaf", 900);
    // Three loaves make 2700 against a goal of 1800, hence the -900 of day 1.
    StoreDay(DaysFromToday(0), {food->ID(), food->ID(), food->ID()});
    Clock::Advance(TimeSpan::FromDays(30));
    StoreDay(DaysFromToday(0), {food->ID()});
    OpenGrid();
    const QString dropped = "\r\n-900 calories from day 1 will be dropped.";

    Grid().Day()->ForceNewDay();
    EXPECT_EQ(Question(), "Are you ready to start day 32?" + dropped);
    Answer(Popup::No);
    // Half a loaf brings day 31 to 900 + 450 = 1350, which leaves 450 of 1800 to bank.
    Grid().EatFood(food, 0.5f, "", false);
    Grid().Day()->ForceNewDay();
    EXPECT_EQ(Question(), "Are you ready to start day 32?\r\n\r\nYou'll bank 450 calories." + dropped);
    Answer(Popup::Yes);
    EXPECT_EQ(Header().Day, 32);
    // The clock still stands on day 31, so day 32 lies ahead of it.
    EXPECT_EQ(Header().DayTense, GridHeader::Future);
    EXPECT_EQ(Header().Calories->Value(), 1800);
}

TEST_F(GridDayTest, TheBankResetCanBeUndoneAndAPressStopsItsCounter)
{
    StoreDay(DaysFromToday(0), {"banana"});
    OpenGrid();
    User().NewDay();
    ASSERT_EQ(Header().Bank->Value(), 1695);

    Grid().Day()->ModifyBank();
    Answer(2);
    EXPECT_EQ(Header().Bank->Value(), 0);
    Grid().Day()->ModifyBank();
    EXPECT_TRUE(Question().startsWith("Would you like to remove"));
    Answer(2);
    EXPECT_EQ(Header().Bank->Value(), 1695);

    // Starts a count that is still running at the next press: that press jumps to the final value
    // and opens no question.
    Header().Bank->CountTo(0);
    Grid().Day()->ModifyBank();
    EXPECT_EQ(Header().Bank->Value(), 0);
    EXPECT_EQ(Question(), "");
}

TEST_F(GridDayTest, TheChosenGoalBecomesTheDays)
{
    const NutritionGoalPtr rest = StoreGoal("Rest Day", 1500, "0000000");
    OpenGrid();
    Grid().Day()->ShowGoals();
    auto* list = qobject_cast<ListSelectionPopup*>(Top());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->CurrentIndex(), 0);
    list->ChangeSelection(1);
    list->Submit();
    PassTime(2);
    EXPECT_EQ(Header().MyGoalsButtonText, "Rest Day");
    EXPECT_EQ(Header().Calories->Value(), 1500);
}

TEST_F(GridDayTest, TheBannerEndsAFast)
{
    const FastLogPtr fast = StartFast();
    OpenGrid();
    EXPECT_EQ(Grid().Fast()->FastEndText(), "06:30 pm, 03/07");
    User().SetTwelveHourFormat(false);
    // The banner's text is rebuilt by this check after the hour format changes.
    Grid().EndOfFastCheck();
    EXPECT_EQ(Grid().Fast()->FastEndText(), "18:30, 03/07");

    Grid().Fast()->EndFast();
    EXPECT_EQ(Question(), "End your current fast?\n\nYou have 8 hour(s) remaining.");
    Answer(Popup::Yes);
    PassTime(1);
    EXPECT_EQ(Question(), "Your Fast has ended, happy feasting!");
    EXPECT_FALSE(fast->FastActive());
    EXPECT_EQ(Grid().Fast()->FastEndText(), "");
}

TEST_F(GridDayTest, ATileAsksAboutAFastOnceAnHourAndCleansUpAfterIt)
{
    const FastLogPtr fast = StartFast();
    OpenGrid();
    // Expects the portion panel in front, so an unexpected fast question fails here, then returns
    // to the grid for the next tap.
    const auto leavePanel = [] {
        EXPECT_TRUE(qobject_cast<PortionPanelWindow*>(Top()));
        Toolbar::Instance->PopToDefault();
    };
    Grid().TapFood("banana");
    Answer(Popup::No);
    leavePanel();
    Grid().TapFood("banana");
    leavePanel();

    // One hour later the tile may ask again; the second tap above came too soon and went straight
    // to the panel.
    Clock::Advance(TimeSpan::FromHours(1));
    ASSERT_TRUE(User().SavedNotifications().contains("HUNGRYFAST"));
    Grid().TapFood("banana");
    Answer(Popup::Yes);
    leavePanel();
    EXPECT_FALSE(fast->FastActive());
    EXPECT_FALSE(User().SavedNotifications().contains("HUNGRYFAST"));
}

TEST_F(GridDayTest, SimulatedDaysGoInFrontOfTheDiary)
{
    OpenGrid();
    DeveloperTools::SimulateDays(&Grid(), 3);
    ASSERT_TRUE(RunUntil([] { return !Grid().IsLoading(); }));
    // Stops the test if the day is absent, before its log is dereferenced.
    ASSERT_TRUE(Logs().HasDay(DaysFromToday(-3)));
    EXPECT_GT(Logs().GetLog(DaysFromToday(-3))->CaloriesEaten(), 1699);
    EXPECT_EQ(Header().DayTense, GridHeader::Today);
}
