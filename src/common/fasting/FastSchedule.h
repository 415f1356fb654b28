#pragma once

#include "base/DateTime.h"

#include <QStringList>

/// The user's weekly plan of fasts, as `LocalUser::IldrunSchedule` stores it: seven entries from Sunday, joined by "|".
/// An entry is "---" for a day without a fast, or "hour,minute,length,Active" (or ",Inactive"), in local wall-clock
/// time.
namespace FastSchedule {

inline constexpr char EmptySchedule[] = "---|---|---|---|---|---|---";
inline constexpr char EmptyDay[] = "---";
/// Written into an empty day that a long fast of an earlier day runs over.
inline constexpr char FillerEntry[] = "8,0,8,Inactive";
inline constexpr int DaysInWeek = 7;
inline constexpr int LongestFast = 160;

/// One day of the plan, as read; `valid` is false for "---" and for anything that is not a complete entry.
struct Entry {
    bool valid = false;
    int hour = -1;   ///< 0..24; 24 is midnight at the start of the day.
    int minute = -1; ///< 0..59
    int length = -1; ///< Hours, 1 or more.
    bool active = false;

    /// The stored form: "---" when not valid.
    QString ToString() const;
};

/// Reads one entry. Fewer than four fields, a field that is not a number, a negative or too large hour or minute, or a
/// length below 1 make an invalid entry.
Entry ParseEntry(const QString& text);
/// Always seven texts: a schedule that is damaged or too short is filled up with empty days, a longer one is cut.
QStringList SplitSchedule(const QString& schedule);
/// The stored schedule of the user, split.
QStringList UserSchedule();
/// The entry of the weekday in the stored schedule.
Entry UserEntry(DayOfWeek day);

/// "Sunday" to "Saturday".
QString DayName(int dayOfWeek);
/// The start of an entry on a date, in local time; hour 24 counts as 0.
DateTime StartOn(const Entry& entry, DateTime date);

/// How many following days a fast of this length runs into: floor((length - 1) / 24), none for 24 hours or less.
int CoveredDays(int length);
/// Whether a fast of `fastLength` hours on weekday `fastDay` covers weekday `checkDay` by the covered-days rule.
bool CheckForOverlap(int fastLength, int fastDay, int checkDay);

/// Replaces the "SCHEDULEDFAST" notifications with the start and end alerts of the next thirteen days' active fasts,
/// each `LocalUser::FastStartAlertDelayTime` minutes early, and hands the saved notifications to the device.
void SetScheduledIldrunNotifications();

} // namespace FastSchedule
