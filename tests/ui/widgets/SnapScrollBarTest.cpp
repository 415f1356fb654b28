/*
 * Turns a snapping wheel by drags, flings, glides and jumps and checks where it rests and what it
 * reports. MakeWheel builds a list of five units or a wheel of numbers, and its selectionChanged
 * signal fills the fixture's reports as pairs of old and new index. The number wheel holds only a
 * window of its numbers at a time, so an index means a place in that window, not the number
 * itself.
 */
#include "ui/widgets/scrolling/SnapScrollBar.h"

#include "support/Sandbox.h"

namespace {

class Wheel : public Sandbox {
protected:
    using Reports = QList<std::pair<int, int>>;

    SnapScrollBar& MakeWheel(SnapScrollBar::Mode mode)
    {
        // The scene owns the wheel. The signal is connected last, which keeps the set-up out of
        // the reports.
        auto* wheel = new SnapScrollBar(mode, Scene());
        wheel->Init();
        if (mode == SnapScrollBar::Mode::List) {
            for (const char* text : {"g", "oz", "lbs", "kg", "cup"})
                wheel->AddElement(text);
        }
        wheel->SetDisableSnapping(false);
        QObject::connect(wheel, &SnapScrollBar::selectionChanged, [this](int from, int to) {
            reports.append({from, to});
        });
        return *wheel;
    }

    /// Drags, holds still, lets go and waits for rest.
    static void Drag(SnapScrollBar& wheel, double items)
    {
        wheel.OnBeginDrag();
        wheel.OnDrag(items);
        // Holding still for a second takes the speed out, so the release snaps instead of
        // flinging.
        PassTime(1);
        wheel.OnEndDrag();
        EXPECT_TRUE(RunUntilIdle());
    }

    Reports reports;
};

TEST_F(Wheel, SnapsToTheNearestItemWithHalvesToEvenAndSpringsBackFromTheEnds)
{
    // Distances are in items. 1.5 and 2.5 both end at 2, the even neighbour; -3 and 20 overshoot
    // and come back to 0 and 4.
    const std::pair<double, int> cases[] = {{0.5, 0}, {0.7, 1}, {1.5, 2}, {2.5, 2}, {-3, 0}, {20, 4}};
    for (const auto& [distance, index] : cases) {
        reports.clear();
        SnapScrollBar& wheel = MakeWheel(SnapScrollBar::Mode::List);
        Drag(wheel, distance);
        EXPECT_EQ(wheel.Position(), index) << distance;
        EXPECT_EQ(reports, (index == 0 ? Reports{} : Reports{{0, index}})) << distance;
    }
}

TEST_F(Wheel, AFlingRunsThroughManyWindowsAndReportsOnceAtRest)
{
    SnapScrollBar& wheel = MakeWheel(SnapScrollBar::Mode::Numbers);
    wheel.OnBeginDrag();
    for (int frame = 1; frame <= 10; ++frame) {
        // Two items a frame and no rest before the release, so the wheel runs on past the 20 it
        // was dragged.
        wheel.OnDrag(frame * 2);
        StepFrames();
    }
    wheel.OnEndDrag();
    ASSERT_TRUE(RunUntilIdle());

    EXPECT_GT(wheel.FloatValue(), 60);
    EXPECT_EQ(wheel.Position(), wheel.FloatValue());
    EXPECT_EQ(wheel.GetTextOnIndex(wheel.CurrentIndexSelected()), wheel.CurrentSelectedText());
    EXPECT_EQ(reports.size(), 1);

    wheel.SetVelocity(-400);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(wheel.CurrentSelectedText(), "0");
    EXPECT_EQ(wheel.CurrentIndexSelected(), 0);
}

TEST_F(Wheel, AJumpShowsTheNumbersWindowWithoutAReport)
{
    SnapScrollBar& wheel = MakeWheel(SnapScrollBar::Mode::Numbers);
    // These windows hold up to eight numbers and start at a multiple of 3: 4 still lies in 0 to 7,
    // 5 moves the start to 3, and 999 is the end, which leaves only four.
    const std::tuple<int, QString, QString> cases[] = {
        {4, "0", "7"}, {5, "3", "10"}, {7, "3", "10"}, {8, "6", "13"}, {999, "996", "999"}};
    for (const auto& [number, first, last] : cases) {
        wheel.ScrollToElementInstant(number);
        ASSERT_TRUE(RunUntilIdle());
        EXPECT_EQ(wheel.FloatValue(), number);
        EXPECT_EQ(wheel.AllElementText().first(), first);
        EXPECT_EQ(wheel.AllElementText().last(), last);
    }
    wheel.ScrollToElementInstant("many");
    EXPECT_EQ(wheel.FloatValue(), 999);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(Wheel, ATurnIsReportedWhenItEndsAtTheSamePlaceOfAnotherWindow)
{
    SnapScrollBar& wheel = MakeWheel(SnapScrollBar::Mode::Numbers);
    wheel.ScrollToElementInstant(7);
    EXPECT_EQ(wheel.CurrentIndexSelected(), 4);
    Drag(wheel, 3);
    EXPECT_EQ(wheel.CurrentSelectedText(), "10");
    // 10 is at place 4 of the window from 6, just as 7 was in the window from 3. The report counts
    // both in the new window, where 7 is at place 1, so the turn is not mistaken for no change.
    EXPECT_EQ(reports, (Reports{{1, 4}}));
}

TEST_F(Wheel, AGlideCallsBackThenReportsAndThePersonCannotCutItShort)
{
    SnapScrollBar& wheel = MakeWheel(SnapScrollBar::Mode::List);
    int finished = 0;
    // The text is matched without regard to case. The turn and the drag that follow are ignored
    // while the glide lasts.
    wheel.ScrollToElement("KG", {&wheel, [&] {
                                     ++finished;
                                     EXPECT_TRUE(reports.isEmpty());
                                 }});
    wheel.TurnBy(1);
    Drag(wheel, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(reports, (Reports{{0, 3}}));

    wheel.TurnBy(-1);
    // The second turn adds to the first one under way, so the way from 3 to 1 makes one report.
    wheel.TurnBy(-1);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(reports, (Reports{{0, 3}, {3, 1}}));
}

TEST_F(Wheel, AJumpThatInterruptsAGlideLeavesTheWheelFree)
{
    SnapScrollBar& wheel = MakeWheel(SnapScrollBar::Mode::List);
    wheel.ScrollToElement(4, {&wheel, [] { ADD_FAILURE(); }});
    StepFrames(3);
    wheel.ScrollToElementInstant("oz");
    // With snapping left off by the glide, the drag to 1.8 would not settle on 2.
    EXPECT_FALSE(wheel.DisableSnapping());
    Drag(wheel, 0.8);
    EXPECT_EQ(reports, (Reports{{1, 2}}));
}

TEST_F(Wheel, StaysPutWhenFrozenOrAskedForWhatItLacks)
{
    SnapScrollBar& wheel = MakeWheel(SnapScrollBar::Mode::List);
    const LogCapture log;
    const Callback<void()> never{&wheel, [] { ADD_FAILURE(); }};
    // Five items make 4 the last index; a text that is not found counts as index -1.
    wheel.ScrollToElement(5, never);
    wheel.ScrollToElementInstant("tsp");
    EXPECT_TRUE(log.Contains("Index Out of Bounds!"));
    EXPECT_TRUE(log.Contains("Index -1 Out of Bounds!"));

    wheel.EnableScroll(false);
    wheel.ScrollToElement(2, never);
    wheel.TurnBy(1);
    Drag(wheel, 2);
    EXPECT_EQ(wheel.Position(), 0);

    wheel.EnableScroll(true);
    wheel.Clear();
    Drag(wheel, 2);
    EXPECT_EQ(wheel.CurrentIndexSelected(), -1);
    EXPECT_TRUE(reports.isEmpty());
}

} // namespace
