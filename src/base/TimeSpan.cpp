/*
 * Rounds seconds to whole milliseconds before scaling them to ticks: 0.0126 gives 13 ms, or
 * 130,000 ticks.
 */
#include "base/TimeSpan.h"

#include <algorithm>
#include <cmath>

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    // About 3.16e18 ticks, below the 9.22e18 that an int64_t holds; infinities are held to it too.
    constexpr double longest = 10'000 * 366 * 86400.0;
    if (std::isnan(seconds))
        return {};
    return FromTicks(std::llround(std::clamp(seconds, -longest, longest) * 1000) * TicksPerMillisecond);
}
