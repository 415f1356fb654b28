/*
 * Checks the goal screen by storing fasts, opening the screen from the bar and reading back its
 * numbers, chart, records and prompts. Fasts are stored before Open pushes the screen, and the
 * table-driven tests that open it clear the fasts and pop the screen between cases. The bars grow
 * as time passes, so a test either lets time run or ends the growth by hand before it reads final
 * texts. The last tests cover the icon movement and the buttons, one of them through mouse events
 * in a window.
 */
#include "ildrun/timer/GoalScreen.h"
#include "backend/services/SaveSystem.h"
#include "base/Clock.h"
#include "ildrun/timer/TimerSandbox.h"
#include "model/diary/FastLogManager.h"
#include "model/user/LocalUser.h"
#include "support/Stepping.h"

#include <QQuickItem>
#include <QtTest/qtestmouse.h>

namespace {

class GoalScreenTest : public TimerSandbox {
protected:
    void SetUp() override
    {
        TimerSandbox::SetUp();
        // No rating prompt is due unless a test asks for one.
        User().SetRateMeDate(DateTime::Now().AddDays(30));
    }

    static GoalScreen& Open()
    {
        // Pushing needs frames to take effect, so the screen is fetched from the top of the stack
        // after two of them.
        Bar().PushGoal();
        StepFrames(2);
        return Top<GoalScreen>();
    }
    static void ClearFasts()
    {
        // The cases of one test share a sandbox, so fasts left from the case before would count in
        // the next.
        for (const FastLogPtr& fast : FastLogManager::Instance->GetAll())
            FastLogManager::Instance->DeleteObject(fast);
    }
    static std::vector<int> Of(const std::array<int, GoalScreen::Bars>& values)
    {
        return {values.begin(), values.end()};
    }
};

TEST_F(GoalScreenTest, TheBarsShowHoursMinutesAndSecondsBelowADayAndDaysHoursAndMinutesFromOne)
{
    struct Case {
        double lengthHours;
        std::vector<int> numbers, maxima;
        QStringList texts, captions;
        float firstFill;
    };
    const QStringList small{"Hours", "Minutes", "Seconds"};
    const QStringList large{"Days", "Hours", "Minutes"};
    // The fill is the number plus 0.1 over its maximum, held to 1: 16 hours give 16.1 / 24, while
    // 7 days fill the bar. 50 hours split into 2 days, 2 hours and 0 minutes. Past 7 days the
    // maximum becomes 14, so 8 days give 8.1 / 14.
    const Case cases[] = {
        {16 + 20 / 60.0 + 30 / 3600.0, {16, 20, 30}, {24, 60, 60}, {"16", "20", "30"}, small, 16.1f / 24},
        {50, {2, 2, 0}, {7, 24, 60}, {"02", "02", "00"}, large, 2.1f / 7},
        {7 * 24, {7, 0, 0}, {7, 24, 60}, {"07", "00", "00"}, large, 1},
        {8 * 24, {8, 0, 0}, {14, 24, 60}, {"08", "00", "00"}, large, 8.1f / 14},
        // An end stored before its start.
        {-2, {0, 0, 0}, {24, 60, 60}, {"00", "00", "00"}, small, 0.1f / 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lengthHours);
        ClearFasts();
        // The first argument is how many hours ago the fast began, so each one ended an hour ago.
        // For -2 the start lies an hour ahead and the end still an hour back.
        MakeEndedFast(c.lengthHours + 1, c.lengthHours);
        GoalScreen& summary = Open();
        EXPECT_EQ(Of(summary.Numbers()), c.numbers);
        EXPECT_EQ(Of(summary.Maxima()), c.maxima);
        EXPECT_EQ(summary.Captions(), c.captions);
        // Jumps to the end of the growth, since the texts and fills read below are the final ones.
        summary.EndElapsedGrow();
        EXPECT_FALSE(summary.IsGrowing());
        EXPECT_EQ(summary.BarTexts(), c.texts);
        EXPECT_FLOAT_EQ(summary.BarFills()[0], c.firstFill);
        // A zero keeps a sliver of 0.1 / 60, so its bar doesn't vanish.
        if (c.numbers[2] == 0) {
            EXPECT_EQ(summary.BarFills()[2], 0.1f / 60);
        }
        Bar().Pop();
        StepFrames(2);
    }
}

TEST_F(GoalScreenTest, TheBarsGrowOneAfterAnotherWithCountingNumbers)
{
    MakeEndedFast(20, 16 + 20 / 60.0 + 30 / 3600.0);
    GoalScreen& summary = Open();
    EXPECT_TRUE(summary.IsGrowing());
    // Early enough that the hours are still counting up and the minutes have not begun.
    PassTime(0.35);
    const QStringList early = summary.BarTexts();
    EXPECT_NE(early[0], "00");
    EXPECT_LT(early[0].toInt(), 16);
    EXPECT_EQ(early[1], "00");
    PassTime(20);
    EXPECT_FALSE(summary.IsGrowing());
    EXPECT_EQ(summary.BarTexts(), (QStringList{"16", "20", "30"}));
    // The tolerance covers the extra 0.1 in the fill: 16.1 / 24 is about 0.004 above 16 / 24.
    EXPECT_NEAR(summary.BarFills()[0], 16.0f / 24, 0.01f);
}

TEST_F(GoalScreenTest, TheChartShowsTheLastFiveWithPlaceholdersLocalDatesAndTheRunningFast)
{
    // The oldest began late on 03/04 in universal time, which was already 03/05 in Berlin.
    Clock::SetZone(QTimeZone("Europe/Berlin"));
    MakeEndedFast(24 * 2 + 11.25, 16);
    MakeEndedFast(24 + 8, 18);
    // Still running: begun two hours ago with a goal of 16 hours.
    MakeFast(2, 16);
    GoalScreen& summary = Open();
    const OrbiskGraph_BarChart& chart = *summary.RecentFastsBarChart;
    EXPECT_EQ(chart.XValues(), (QStringList{"--/--", "--/--", "03/05", "03/06", "Current"}));
    const QList<float> values = chart.YValues();
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[1], 0);
    EXPECT_FLOAT_EQ(values[2], 16);
    EXPECT_FLOAT_EQ(values[3], 18);
    // The running fast is charted by its goal of 16 hours, not by the two hours that have elapsed.
    EXPECT_FLOAT_EQ(values[4], 16);
    EXPECT_EQ(chart.YValueLabel(), "\nhrs");
    EXPECT_EQ(chart.ColorAt(4), summary.RunningColor());
    EXPECT_EQ(chart.ColorAt(3), summary.PastColor());
    // Only the finished fasts count; the running one is timed up to now.
    EXPECT_EQ(summary.TotalFastCount(), 2);
    // 16 + 18 hours from the finished fasts, which makes an average of 17.
    EXPECT_DOUBLE_EQ(summary.TotalFastTime(), 34);
    EXPECT_EQ(summary.RecordsParent->TotalText(), "34 Hours");
    EXPECT_EQ(summary.RecordsParent->AverageText(), "17 Hours");
    EXPECT_EQ(Of(summary.Numbers()), (std::vector<int>{2, 0, 0}));
}

TEST_F(GoalScreenTest, AChartOfOnlyTheRunningFastAndEmptyPlacesGivesWayToAnEmptyState)
{
    MakeFast(2, 16);
    EXPECT_TRUE(Open().IsChartEmpty());
    MakeEndedFast(30, 16);
    EXPECT_FALSE(Open().IsChartEmpty());
}

TEST_F(GoalScreenTest, ATrailingCopyOfTheSameFastCountsOnce)
{
    const FastLogPtr first = MakeEndedFast(40, 16);
    const FastLogPtr fast = MakeEndedFast(20, 16);
    // A separate object with the same start and end, so comparing pointers would not reveal the
    // copy.
    auto copy = std::make_shared<FastLog>(fast->StartDate(), 16, FastLog::NoWeight, false);
    copy->SetEndDate(fast->EndDate());
    copy->SetFastActive(false);
    FastLogManager::Instance->AddObject(copy);
    GoalScreen& summary = Open();
    EXPECT_EQ(summary.TotalFastCount(), 2);
    EXPECT_DOUBLE_EQ(summary.TotalFastTime(), 32);
    // Two distinct fasts leave three of the five places to placeholders.
    EXPECT_EQ(summary.RecentFastsBarChart->XValues().count("--/--"), 3);
}

TEST_F(GoalScreenTest, WithoutFastsTheSummaryIsBlankAndAsksNothing)
{
    GoalScreen& summary = Open();
    EXPECT_EQ(summary.BlankDisplayText(), "No Fasts To Display");
    EXPECT_EQ(summary.BarTexts(), (QStringList{"00", "00", "00"}));
    EXPECT_EQ(summary.RecordsParent->TotalText(), "-- Hours");
    EXPECT_EQ(summary.RecordsParent->AverageText(), "-- Hours");
    EXPECT_TRUE(summary.RecentFastsBarChart->XValues().isEmpty());
    // The prompt is made due here, to show that the date alone doesn't bring it up without fasts.
    User().SetRateMeDate(DateTime::Now().AddDays(-1));
    PassTime(5);
    EXPECT_EQ(TheDevice().reviewRequests, 0);
}

TEST_F(GoalScreenTest, TheClosingCheckAsksForARatingOrOnceIntroducesTheSchedule)
{
    struct Case {
        bool ratingDue;
        int finishedFasts;
        QString schedule;
        bool seenBefore;
        bool rating, tutorial;
    };
    const QString empty = "---|---|---|---|---|---|---";
    // The first row meets the conditions of both prompts, and the rating wins. The second shows
    // the tutorial, and each later row changes one thing that holds it back: already seen, a
    // single finished fast, or a schedule with a day filled in.
    const Case cases[] = {
        {true, 2, empty, false, true, false},
        {false, 2, empty, false, false, true},
        {false, 2, empty, true, false, false},
        {false, 1, empty, false, false, false},
        {false, 2, "16,0,8,Active|---|---|---|---|---|---", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(&c - cases));
        ClearFasts();
        // Starts a day apart keep the 16-hour fasts from overlapping: they begin 20 and 44 hours
        // ago.
        for (int i = 0; i < c.finishedFasts; ++i)
            MakeEndedFast(20 + 24 * i, 16);
        User().SetRateMeDate(DateTime::Now().AddDays(c.ratingDue ? -1 : 30));
        User().SetIldrunSchedule(c.schedule);
        SaveSystem::SetBool("SeenSchedTutorial", c.seenBefore);
        Bar().CloseSchedTutorial();
        // The device's count runs on through the cases, so each one compares against its own
        // starting value.
        const int reviews = TheDevice().reviewRequests;

        GoalScreen& summary = Open();
        // Ending the growth is what sets off the closing check.
        summary.EndElapsedGrow();
        EXPECT_EQ(TheDevice().reviewRequests - reviews, c.rating ? 1 : 0);
        EXPECT_EQ(Bar().IsSchedTutorialShown(), c.tutorial);
        if (c.tutorial) {
            EXPECT_TRUE(SaveSystem::GetBool("SeenSchedTutorial"));
        }
        Bar().Pop();
        StepFrames(2);
    }
}

TEST_F(GoalScreenTest, TheTotalAndAverageHoursReadAsWholeHoursAndTenths)
{
    struct Case {
        double total;
        int count;
        QString totalText, averageText;
    };
    // Tenths are cut, not rounded: 12345 / 600 is 20.575 and reads 20.5. 2.3 lies slightly below
    // its decimal value in binary, so a careless cut would give 2.2. A count of zero gives dashes
    // instead of a division.
    const Case cases[] = {
        {16, 1, "16 Hours", "16 Hours"},
        {20.5, 2, "20.5 Hours", "10.2 Hours"},
        {12345, 600, "12.3k Hours", "20.5 Hours"},
        {2.3, 1, "2.3 Hours", "2.3 Hours"},
        {0, 0, "-- Hours", "-- Hours"},
    };
    DisplayFastConstants records;
    for (const Case& c : cases) {
        records.UpdateRecords(c.total, c.count);
        EXPECT_EQ(records.TotalText(), c.totalText);
        EXPECT_EQ(records.AverageText(), c.averageText);
    }
}

TEST_F(GoalScreenTest, APressedIconMovesInOnlyWhenItsButtonTakesPresses)
{
    IconMovement icon;
    icon.MovedInPosition = {0, 4};
    icon.MovedOutPosition = {0, 0};
    icon.MoveIconIn();
    EXPECT_EQ(icon.Position(), QPointF(0, 4));
    icon.MoveIconOut();
    // The icon is moved out first, so staying at the outer position shows that the press was
    // refused.
    icon.ParentInteractable = false;
    icon.MoveIconIn();
    EXPECT_EQ(icon.Position(), QPointF(0, 0));
}

TEST_F(GoalScreenTest, NewFastLeadsToThePicker)
{
    MakeEndedFast(20, 16);
    GoalScreen& summary = Open();
    summary.ActivateNewSelect();
    StepFrames(2);
    EXPECT_EQ(Bar().DefaultState, "SelectScreen");
}

TEST_F(GoalScreenTest, TheSummarysButtonsSinkWhileHeldAndRiseWhenLetGo)
{
    MakeEndedFast(20, 16);
    Driver& window = OpenWindow();
    Open();
    window.Settle();
    window.ScrollTo("Start a New Fast");
    const QQuickItem* button = window.Reach("Start a New Fast");
    // The text found may sit deep inside the button, so this climbs to the ancestor that carries
    // the movement, or to null if there is none.
    while (button && !button->property("movement").isValid())
        button = button->parentItem();
    ASSERT_TRUE(button);
    const auto* movement = button->property("movement").value<IconMovement*>();
    ASSERT_TRUE(movement);
    const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    const auto* caption = button->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(caption);
    // Taken before the press, as the caption's later position is compared with it.
    const QPointF resting = caption->mapToScene({0, 0});
    QTest::mousePress(&window.Window(), Qt::LeftButton, {}, centre);
    StepFrames(2);
    EXPECT_EQ(movement->Position(), movement->MovedInPosition);
    EXPECT_GT(caption->mapToScene({0, 0}).y(), resting.y()) << "the caption sinks";
    QTest::mouseRelease(&window.Window(), Qt::LeftButton, {}, centre);
    StepFrames(2);
    EXPECT_EQ(movement->Position(), movement->MovedOutPosition);
    EXPECT_EQ(Bar().DefaultState, "SelectScreen") << "the press is still a tap";
}

} // namespace
