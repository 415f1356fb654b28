#pragma once

#include "base/DateTime.h"

#include <QLocale>
#include <QTimeZone>

/// The wall clock, time zone and locale that the app reads: the system's, unless a test has put its own in.
namespace Clock {

DateTime UtcNow();
/// Stops the clock at this time (local unless its kind is universal); from then on only `Advance` moves it.
void Set(DateTime now);
/// Moves a stopped clock on; the system's clock is left alone.
void Advance(TimeSpan span);

void SetZone(const QTimeZone& zone);
/// Reads the system's zone again, for a person who travelled while the app was in the background.
void RefreshZone();
TimeSpan OffsetAtUtc(DateTime utc);
TimeSpan OffsetAtLocal(DateTime local);

QLocale Locale();
void SetLocale(const QLocale& locale);

/// Back to the system's clock, zone and locale.
void Reset();

} // namespace Clock
