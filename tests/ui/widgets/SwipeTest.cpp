/*
 * Drives a carousel and a swipeable row through direct calls; the carousel also needs frames to
 * glide to rest.
 */
#include "support/Sandbox.h"
#include "ui/widgets/scrolling/SwipeDetector.h"
#include "ui/widgets/scrolling/SwipeMenu.h"

namespace {

using Swipes = Sandbox;

TEST_F(Swipes, TheCarouselGlidesToTheNearestCardThatThereIs)
{
    SwipeMenu menu;
    menu.SetElementCount(4);
    menu.MoveToPrev();
    menu.OnBeginDrag();
    // From card 0, a drag of 1.5 comes to rest at 2.
    menu.OnDrag(1.5);
    StepFrames();
    menu.OnEndDrag();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(menu.Position(), 2);

    menu.MoveToNext();
    menu.OnBeginDrag();
    EXPECT_FALSE(menu.IsDragging());
    ASSERT_TRUE(RunUntilIdle());
    menu.MoveToNext();
    EXPECT_TRUE(menu.IsScrollEnabled());
    EXPECT_EQ(menu.CurrentIndex(), 3);

    // The cards are rebuilt without the last one.
    menu.SetElementCount(0);
    // With three cards the last index is 2, so the old index 3 cannot stay.
    menu.SetElementCount(3);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(menu.Position(), 2);
}

TEST_F(Swipes, ARowSlidesOnceASwipePassesItsThreshold)
{
    SwipeDetector row;
    const auto swipe = [&](double distance) {
        row.BeginSwipe();
        // The same distance twice must not add up: two times -100 stays shut, while -101 opens to
        // -100.
        row.Swipe(distance);
        row.Swipe(distance);
        return row.Offset();
    };
    EXPECT_EQ(swipe(-100), 0);
    EXPECT_EQ(swipe(101), 0);
    EXPECT_EQ(swipe(-101), -100);
    EXPECT_EQ(swipe(101), 0);

    row.OmniDirectional = true;
    EXPECT_EQ(swipe(51), 100);
    EXPECT_EQ(swipe(-51), -100);
    row.SetEnabled(false);
    EXPECT_EQ(swipe(51), -100);
}

} // namespace
