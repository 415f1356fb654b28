#include "backend/records/TimeSlice.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeSlices, ShareTheirFrameWithWhatRanBeforeThemInIt)
{
    FrameLoop loop(FrameLoop::Mode::Stepped);
    EXPECT_EQ(FrameLoop::SecondsIntoFrame(), 0);
    EXPECT_FALSE(TimeSlice().StepAndCheck());

    bool freshFrame = true;
    bool usedFrame = false;
    loop.OnNextFrame(&loop, [&] {
        freshFrame = TimeSlice().StepAndCheck();
        // Work that ran before in the same frame, such as a screen being made.
        QElapsedTimer patience;
        patience.start();
        while (FrameLoop::SecondsIntoFrame() < 0.01 && !patience.hasExpired(1000)) {}
        usedFrame = TimeSlice().StepAndCheck();
    });
    loop.Step();
    EXPECT_FALSE(freshFrame);
    EXPECT_TRUE(usedFrame);
    EXPECT_EQ(FrameLoop::SecondsIntoFrame(), 0);
}

} // namespace
