/*
 * Settles first whether any date's year differs from the first one's, then formats all the dates
 * with that one answer.
 */
#include "charts/AxisDates.h"

#include "ui/layout/DisplayDateTime.h"

#include <algorithm>

QStringList AxisDateTexts(const std::vector<DateTime>& dates)
{
    // Without dates the lambda never runs, so front() is not reached.
    const bool years =
        std::ranges::any_of(dates, [&dates](const DateTime& date) { return date.Year() != dates.front().Year(); });
    QStringList texts;
    for (const DateTime& date : dates)
        texts.append(DisplayDateTime::DateOnlyToCalendarFormat(date, years, false));
    return texts;
}
