#pragma once

#include "base/DateTime.h"

#include <QStringList>

/// Writes dates, clock times and spans as the person's settings ask: date pattern, 12-hour clock and daylight shift.
class DisplayDateTime {
public:
    DisplayDateTime() = delete;

    /// "0" for a value below 10, else nothing.
    static QString Under10StringCheck(int value);

    /// The date of a point in time, which the daylight shift may move across midnight.
    static QString DateToCalendarFormat(DateTime dateTime, bool includeYear, bool fourYearFormat);
    /// The same for a value that is only a date, such as a day log's: no shift moves it.
    static QString DateOnlyToCalendarFormat(DateTime date, bool includeYear, bool fourYearFormat);

    /// "am" or "pm" for an hour from 0 to 23, after the daylight shift.
    static QString CheckAMPM(int timeHour);
    /// Hours and minutes, and seconds as the third field, without am or pm.
    static QString DateTimeToClockFormat(DateTime dateTime, const QString& colonStyle, bool threeFields);
    /// The same fields apart, each two digits, for a view that sets them one by one.
    static QStringList DateTimeClockFields(DateTime dateTime, bool threeFields);
    /// Hours and minutes; the third field is the days in front with `includeDays`, else the seconds behind.
    static QString TimeSpanToClockFormat(TimeSpan timeSpan, const QString& colonStyle, bool threeFields,
                                         bool includeDays);
    /// The same fields apart, each two digits.
    static QStringList TimeSpanClockFields(TimeSpan timeSpan, bool threeFields, bool includeDays);
};
