#include "base/Clock.h"
#include "support/Sandbox.h"

namespace {

using Dates = Sandbox;

TEST_F(Dates, TheBinaryFormKeepsTheKindAndTheInstant)
{
    const DateTime utc(2024, 1, 15, 8, 30, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToBinary(), 5250095060427387904);
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary())->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromBinary(0), DateTime());
    EXPECT_FALSE(DateTime::FromBinary(DateTime::MaxTicks + 1));

    Clock::SetZone(QTimeZone(5 * 3600 + 1800));
    const DateTime earliest = DateTime().WithKind(DateTimeKind::Local);
    EXPECT_EQ(DateTime::FromBinary(earliest.ToBinary()), earliest);
    const int64_t stored = utc.ToLocalTime().ToBinary();
    EXPECT_LT(stored, 0);
    EXPECT_EQ(DateTime::FromBinary(stored), DateTime(2024, 1, 15, 14, 0));

    Clock::SetZone(QTimeZone("America/Los_Angeles"));
    EXPECT_EQ(DateTime::FromBinary(stored), DateTime(2024, 1, 15, 0, 30));
}

TEST_F(Dates, LocalTimeFollowsDaylightSaving)
{
    Clock::SetZone(QTimeZone("America/Los_Angeles"));
    const std::pair<DateTime, DateTime> localToUtc[] = {
        {{2026, 3, 8, 1, 30}, {2026, 3, 8, 9, 30}},   {{2026, 3, 8, 2, 30}, {2026, 3, 8, 10, 30}}, // Skipped.
        {{2026, 3, 8, 3, 30}, {2026, 3, 8, 10, 30}},  {{2026, 11, 1, 0, 30}, {2026, 11, 1, 7, 30}},
        {{2026, 11, 1, 1, 30}, {2026, 11, 1, 9, 30}}, // Occurs twice.
    };
    for (const auto& [local, utc] : localToUtc)
        EXPECT_EQ(local.ToUniversalTime(), utc) << local;
}

TEST_F(Dates, ArithmeticKeepsToTheCalendarAndItsEnds)
{
    EXPECT_EQ(DateTime(2024, 1, 31, 9).AddMonths(1), DateTime(2024, 2, 29, 9));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-1), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2026, 3, 7).DayOfWeek(), DayOfWeek::Saturday);
    EXPECT_EQ(DateTime().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::Now().AddDays(1e300), DateTime::MaxValue());
}

TEST_F(Dates, TextIsWrittenAndReadByPattern)
{
    const DateTime value(2026, 3, 7, 0, 5, 9);
    EXPECT_EQ(value.ToString(u"ddd, MMMM d yy 'at' h:mm:ss tt"), "Sat, March 7 26 at 12:05:09 AM");
    EXPECT_EQ(DateTime::ParseExact("03/07/2026 01:05 PM", "MM/dd/yyyy hh:mm tt"), DateTime(2026, 3, 7, 13, 5));
    EXPECT_EQ(DateTime::ParseExact("3/7/2026 1:05 PM", "MM/dd/yyyy hh:mm tt"), DateTime(2026, 3, 7, 13, 5));
    EXPECT_FALSE(DateTime::ParseExact("02/30/2026", "MM/dd/yyyy"));

    EXPECT_EQ(DateTime::ParseIso("2026-03-07T01:05:09.000+01:00"), value);
    EXPECT_EQ(DateTime::ParseIso("2026-03-07T00:05")->Kind(), DateTimeKind::Unspecified);
    EXPECT_FALSE(DateTime::ParseIso("2026-13-07"));

    EXPECT_EQ(DateTime(2026, 3, 7, 13, 5).ToShortTimeString(), "1:05 PM");
    Clock::SetLocale(QLocale(QLocale::German));
    EXPECT_EQ(value.ToString(), "07.03.2026 00:05:09");
    EXPECT_EQ(DateTime(2026, 3, 7, 13, 5).ToShortTimeString(), "13:05");
    EXPECT_EQ(DateTime::Parse(value.ToString()), value);
}

} // namespace
