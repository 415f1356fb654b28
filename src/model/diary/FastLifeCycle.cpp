/*
 * Judges a fast against the clock and applies the changes that its rules allow. The fast holds
 * universal times while the screens pass local ones, so stored dates are converted for each
 * comparison and accepted dates are converted back. The moves of a current fast mark it dirty;
 * those of a past fast leave storing to the caller.
 */
#include "model/diary/FastLifeCycle.h"

#include "base/Numbers.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"

namespace FastLifeCycle {

Phase PhaseAt(const FastLog& fast, DateTime now)
{
    if (now < fast.EndDate().ToLocalTime())
        return Phase::Running;
    return fast.FastActive() ? Phase::PastGoal : Phase::Ended;
}

void End(FastLog& fast, DateTime utcNow)
{
    // The flag has to be read before it is cleared below, as it alone tells whether the end may
    // still be set.
    if (fast.FastActive())
        fast.SetEndDate(utcNow);
    fast.SetFastActive(false);
}

void SetEndWeight(FastLog& fast, float typed, bool metric)
{
    fast.SetEndWeight(metric ? BodyUnits::KGToPounds(typed) : typed);
}

bool MoveStart(FastLog& fast, DateTime start, DateTime now)
{
    if (start >= fast.EndDate().ToLocalTime() || start >= now)
        return false;
    fast.SetStartDate(start.ToUniversalTime());
    fast.SetDirty(true);
    return true;
}

bool MoveEnd(FastLog& fast, DateTime end, DateTime now)
{
    if (end <= fast.StartDate().ToLocalTime() || end <= now)
        return false;
    fast.SetEndDate(end.ToUniversalTime());
    fast.SetDirty(true);
    return true;
}

bool MoveLoggedStart(FastLog& fast, DateTime start)
{
    if (!(start < fast.EndDate().ToLocalTime()))
        return false;
    fast.SetStartDate(start.ToUniversalTime());
    return true;
}

bool MoveLoggedEnd(FastLog& fast, DateTime end, DateTime now)
{
    if (!(end > fast.StartDate().ToLocalTime() && end < now))
        return false;
    fast.SetEndDate(end.ToUniversalTime());
    return true;
}

int SaltPinches(const FastLog& fast)
{
    // Rounds down, so 2.9 counts as 2.
    return FloorToInt(fast.SaltGrams());
}

void KeepMidnightBaseline(LocalUser& user, float water, int salt, DateTime utcNow)
{
    // The next baseline is taken at the midnight that begins the date a day and an hour from now.
    constexpr int ToNextDay = 25;
    if (utcNow <= user.NextMidnight())
        return;
    user.SetLastMidnightWater(water);
    user.SetLastMidnightSalt(salt);
    // At 23:30 on the 10th, 25 hours on is 00:30 on the 12th, so the next midnight is the one that
    // begins the 12th.
    user.SetNextMidnight(utcNow.AddHours(ToNextDay).Date());
}

} // namespace FastLifeCycle
