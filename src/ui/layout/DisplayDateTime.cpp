/*
 * Turns dates, times and spans into padded fields and joins them. The settings are read from the
 * current user on each call, so a changed setting shows the next time a text is made. The daylight
 * shift applies to points in time, while plain dates and spans are left unshifted.
 */
#include "ui/layout/DisplayDateTime.h"

#include "model/user/LocalUser.h"

namespace {

// The defaults serve when there is no user.
struct DateSettings {
    QString calendarFormat = "mm/dd/yyyy";
    bool twelveHours = true;
    int shiftHours = 0;
};

DateSettings CurrentDateSettings()
{
    const LocalUser* user = LocalUser::Instance;
    if (!user)
        return {};
    const QString shift = user->DaylightSavings();
    // Any text but these two means no shift.
    return {user->CalendarFormat(), user->TwelveHourFormat(), shift == "+1 Hour" ? 1 : shift == "-1 Hour" ? -1 : 0};
}

QString Padded(int value)
{
    return DisplayDateTime::Under10StringCheck(value) + QString::number(value);
}

} // namespace

QString DisplayDateTime::Under10StringCheck(int value)
{
    return value < 10 ? "0" : "";
}

QString DisplayDateTime::DateToCalendarFormat(DateTime dateTime, bool includeYear, bool fourYearFormat)
{
    // `MinValue` stands for a missing date. Shifted, it would no longer equal the value that the
    // next method turns into dashes.
    if (dateTime != DateTime::MinValue())
        dateTime = dateTime.AddHours(CurrentDateSettings().shiftHours);
    return DateOnlyToCalendarFormat(dateTime, includeYear, fourYearFormat);
}

QString DisplayDateTime::DateOnlyToCalendarFormat(DateTime date, bool includeYear, bool fourYearFormat)
{
    if (date == DateTime::MinValue())
        return !includeYear ? "--/--" : fourYearFormat ? "--/--/----" : "--/--/--";

    const QString pattern = CurrentDateSettings().calendarFormat;
    // Month before day is the order for any pattern not named below. 5 March 2024 gives
    // "03/05/2024", "05/03/2024" with the day first, or "2024/03/05" with the year first.
    QStringList fields{Padded(date.Month()), Padded(date.Day())};
    if (pattern == "dd/mm/yyyy")
        fields.swapItemsAt(0, 1);
    if (includeYear) {
        const QString year = fourYearFormat ? QString::number(date.Year()) : Padded(date.Year() - 2000);
        fields.insert(pattern == "yyyy/mm/dd" ? 0 : 2, year);
    }
    return fields.join(u'/');
}

QString DisplayDateTime::CheckAMPM(int timeHour)
{
    // Adding 24 keeps the remainder from going negative: hour 0 with a shift of -1 becomes 23, so
    // "pm".
    return (timeHour + CurrentDateSettings().shiftHours + 24) % 24 < 12 ? "am" : "pm";
}

QString DisplayDateTime::DateTimeToClockFormat(DateTime dateTime, const QString& colonStyle, bool threeFields)
{
    return DateTimeClockFields(dateTime, threeFields).join(colonStyle);
}

QStringList DisplayDateTime::DateTimeClockFields(DateTime dateTime, bool threeFields)
{
    const DateSettings settings = CurrentDateSettings();
    int hour = (dateTime.Hour() + settings.shiftHours + 24) % 24;
    // Maps 0 to 12, 12 to 12 and 13 to 1, where a plain remainder would show noon and midnight as
    // 0.
    if (settings.twelveHours)
        hour = (hour + 11) % 12 + 1;

    QStringList fields{Padded(hour), Padded(dateTime.Minute())};
    if (threeFields)
        fields.append(Padded(dateTime.Second()));
    return fields;
}

QString DisplayDateTime::TimeSpanToClockFormat(TimeSpan timeSpan, const QString& colonStyle, bool threeFields,
                                               bool includeDays)
{
    return TimeSpanClockFields(timeSpan, threeFields, includeDays).join(colonStyle);
}

QStringList DisplayDateTime::TimeSpanClockFields(TimeSpan timeSpan, bool threeFields, bool includeDays)
{
    QStringList fields{Padded(timeSpan.Hours()), Padded(timeSpan.Minutes())};
    // `includeDays` counts only together with `threeFields`; with two fields it has no effect.
    if (threeFields && includeDays)
        fields.prepend(Padded(timeSpan.Days()));
    else if (threeFields)
        fields.append(Padded(timeSpan.Seconds()));
    return fields;
}
