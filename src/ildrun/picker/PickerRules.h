#pragma once

#include "model/diary/FastLog.h"

// What the picker and the custom-length screen share: the device keys through which one hands a length to the other,
// and how a fast's length is counted and shown.

/// The length in hours that the custom-length screen offers; -1 for none.
inline const QString SavedCustomHoursKey = "SavedCustomHours";
/// The index, in the list of all fasts, of the fast whose favourite mark the custom-length screen offers; -1 for none.
inline const QString LastCustomFastKey = "LastCustomFast";

/// The planned length in whole hours, half an hour or more counting as one more; at least 1.
inline int WholeFastHours(const FastLog& fast)
{
    const TimeSpan planned = fast.GoalTime() - fast.StartDate();
    const int hours = int(planned.TotalHours()) + (planned.Minutes() >= 30 ? 1 : 0);
    return hours < 2 ? 1 : hours;
}

/// "07" for 7.
inline QString TwoDigits(int number)
{
    return (number < 10 ? "0" : "") + QString::number(number);
}
