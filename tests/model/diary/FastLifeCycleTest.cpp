/*
 * Checks the rules for a fast's phases, its end, later changes to its times, and the daily
 * baseline for water and salt. The functions get the current time as an argument, so the tests
 * pass in fixed moments instead of moving the clock. Fasts here are plain objects that are never
 * handed to Fasts(), which lets the tests see what the functions themselves change. Times are
 * picked as local and compared as UTC.
 */
#include "model/diary/FastLifeCycle.h"
#include "base/Clock.h"
#include "support/ModelSandbox.h"

namespace {

class FastLifeCycleTest : public ModelSandbox {
protected:
    // The baseline test writes to User(), which needs a started session.
    void SetUp() override { StartOffline(); }

    /// A running fast that began at 08:00 on the sandbox's Saturday and is planned for 16 hours.
    static FastLog Running() { return FastLog(DateTime(2026, 3, 7, 8).WithKind(DateTimeKind::Local), 16, 180, false); }
    static DateTime At(int hour) { return DateTime(2026, 3, 7, hour).WithKind(DateTimeKind::Local); }
};

TEST_F(FastLifeCycleTest, AFastRunsToItsPlannedEndAndThenCountsBonusTimeUntilEnded)
{
    FastLog fast = Running();
    EXPECT_EQ(FastLifeCycle::PhaseAt(fast, At(10)), FastLifeCycle::Phase::Running);
    EXPECT_EQ(FastLifeCycle::PhaseAt(fast, At(23).AddMinutes(59)), FastLifeCycle::Phase::Running);
    // The planned end is 08:00 + 16 hours = midnight. That very moment already counts as past the
    // goal; a minute earlier does not.
    EXPECT_EQ(FastLifeCycle::PhaseAt(fast, At(0).AddDays(1)), FastLifeCycle::Phase::PastGoal);

    // Ending it here stamps the end; one ended elsewhere keeps the end it was given.
    const DateTime endedAt = At(22).ToUniversalTime();
    FastLifeCycle::End(fast, endedAt);
    EXPECT_FALSE(fast.FastActive());
    EXPECT_EQ(fast.EndDate(), endedAt);
    // The fast is no longer active, so a second call must not move its end from 22:00 to 23:00.
    FastLifeCycle::End(fast, At(23).ToUniversalTime());
    EXPECT_EQ(fast.EndDate(), endedAt);
    EXPECT_EQ(FastLifeCycle::PhaseAt(fast, At(23)), FastLifeCycle::Phase::Ended);

    FastLifeCycle::SetEndWeight(fast, 80, true);
    // The flag says that the weight is in kilograms. It is kept in pounds: 80 x 2.2046 = 176.37,
    // while 175 without the flag is stored as it is.
    EXPECT_NEAR(fast.EndWeight(), 176.37f, 0.01f);
    FastLifeCycle::SetEndWeight(fast, 175, false);
    EXPECT_EQ(fast.EndWeight(), 175);
}

TEST_F(FastLifeCycleTest, ANewStartOrEndIsTakenOnlyOnTheRightSideOfTheOtherEndAndOfNow)
{
    struct Case {
        const char* what;
        bool start;
        int hour; ///< Local, on the sandbox's day; 24 is midnight after it.
        bool taken;
    };
    // Now is 10:30; the fast runs from 08:00 to 00:00.
    const Case cases[] = {
        {"an earlier start", true, 6, true},     {"a start after now", true, 11, false},
        {"a start at the end", true, 24, false}, {"a later end", false, 23, true},
        {"an end before now", false, 9, false},  {"an end at the start", false, 8, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        FastLog fast = Running();
        // Cleared so that the flag read below can only come from the move. A refused move must
        // leave both the time and the flag as they were.
        fast.SetDirty(false);
        const DateTime before = test.start ? fast.StartDate() : fast.EndDate();
        // Hours are added to midnight because 24 is not an hour that a DateTime can be built from.
        const DateTime picked = At(0).AddHours(test.hour);
        const DateTime now = At(10).AddMinutes(30);
        const bool taken =
            test.start ? FastLifeCycle::MoveStart(fast, picked, now) : FastLifeCycle::MoveEnd(fast, picked, now);
        EXPECT_EQ(taken, test.taken);
        const DateTime after = test.start ? fast.StartDate() : fast.EndDate();
        EXPECT_EQ(after, test.taken ? picked.ToUniversalTime() : before);
        EXPECT_EQ(fast.Dirty(), test.taken);
    }
}

TEST_F(FastLifeCycleTest, APastFastTakesAStartBeforeItsEndAndAnEndBetweenItsStartAndNow)
{
    struct Case {
        const char* what;
        bool start;
        int hour; ///< Local, on the sandbox's day.
        bool taken;
    };
    // The fast ran from 08:00 to 12:00, and now is 18:30: unlike a running fast's, its end lies in the past.
    const Case cases[] = {
        {"an earlier start", true, 6, true},    {"a start at the end", true, 12, false},
        {"a later start", true, 11, true},      {"an end before now", false, 14, true},
        {"an end after now", false, 19, false}, {"an end at the start", false, 8, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        FastLog fast(At(8), 4, 180, false);
        fast.SetEndDate(At(12).ToUniversalTime());
        fast.SetDirty(false);
        const DateTime before = test.start ? fast.StartDate() : fast.EndDate();
        // The start needs no current time: one that lies before an end in the past is before now
        // as well.
        const bool taken = test.start ? FastLifeCycle::MoveLoggedStart(fast, At(test.hour))
                                      : FastLifeCycle::MoveLoggedEnd(fast, At(test.hour), At(18).AddMinutes(30));
        EXPECT_EQ(taken, test.taken);
        EXPECT_EQ(test.start ? fast.StartDate() : fast.EndDate(),
                  test.taken ? At(test.hour).ToUniversalTime() : before);
        EXPECT_FALSE(fast.Dirty()) << "the history stores it itself";
    }
}

TEST_F(FastLifeCycleTest, TheMidnightBaselineIsKeptOnceTheNextMidnightHasPassed)
{
    FastLog fast = Running();
    fast.SetSaltGrams(3.7f);
    // Rounding would give 4; the part of a pinch is dropped.
    EXPECT_EQ(FastLifeCycle::SaltPinches(fast), 3) << "whole pinches";

    const DateTime midnight = DateTime(2026, 3, 8).WithKind(DateTimeKind::Utc);
    User().SetNextMidnight(midnight);
    User().SetLastMidnightWater(1);
    User().SetLastMidnightSalt(1);
    // Now equals the stored midnight here, and that does not yet count as passed, so the new
    // figures 4.5 and 2 are ignored.
    FastLifeCycle::KeepMidnightBaseline(User(), 4.5f, 2, midnight);
    EXPECT_EQ(User().LastMidnightWater(), 1) << "not before it has passed";
    EXPECT_EQ(User().NextMidnight(), midnight);

    const DateTime after = midnight.AddMinutes(30);
    FastLifeCycle::KeepMidnightBaseline(User(), 4.5f, 2, after);
    EXPECT_EQ(User().LastMidnightWater(), 4.5f);
    EXPECT_EQ(User().LastMidnightSalt(), 2);
    // 00:30 on the 8th plus 25 hours is 01:30 on the 9th, whose date is the coming midnight. It
    // must lie ahead of now, or the next call would overwrite the baseline again.
    EXPECT_EQ(User().NextMidnight(), after.AddHours(25).Date());
    EXPECT_GT(User().NextMidnight(), after);
}

} // namespace
