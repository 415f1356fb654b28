/*
 * Turns the stored weekly text into entries and back, and plans the alerts for the coming fasts.
 * UserSchedule brings the text to seven parts, so a weekday from 0 to 6 can index it without a
 * size check, and ParseEntry then reads one part. The notification pass joins these with StartOn
 * for each date ahead and hands one list to NotificationManager. Nothing is cached here: each call
 * reads the user's schedule anew.
 */
#include "common/fasting/FastSchedule.h"

#include "base/Numbers.h"
#include "common/native/NotificationManager.h"
#include "model/user/LocalUser.h"

namespace FastSchedule {

namespace {

constexpr char Tag[] = "SCHEDULEDFAST";
constexpr char Title[] = "Scheduled Fast";
constexpr int DaysAhead = 13;

} // namespace

QString Entry::ToString() const
{
    if (!valid)
        return EmptyDay;
    return QString("%1,%2,%3,%4").arg(hour).arg(minute).arg(length).arg(active ? "Active" : "Inactive");
}

Entry ParseEntry(const QString& text)
{
    const QStringList fields = text.split(u',');
    if (fields.size() < 4)
        return {};
    const auto hour = ParseInt(fields[0].trimmed());
    const auto minute = ParseInt(fields[1].trimmed());
    const auto length = ParseInt(fields[2].trimmed());
    // Hour 24 passes here and is folded to 0 by StartOn, so "24,30,16,Active" begins at 00:30 of
    // its own day.
    if (!hour || !minute || !length || *hour < 0 || *hour > 24 || *minute < 0 || *minute > 59 || *length < 1)
        return {};
    return {.valid = true, .hour = *hour, .minute = *minute, .length = *length, .active = fields[3] == u"Active"};
}

QStringList SplitSchedule(const QString& schedule)
{
    QStringList days = schedule.split(u'|');
    while (days.size() < DaysInWeek)
        days.append(EmptyDay);
    return days.mid(0, DaysInWeek);
}

QStringList UserSchedule()
{
    return SplitSchedule(LocalUser::Instance ? LocalUser::Instance->IldrunSchedule() : QString(EmptySchedule));
}

Entry UserEntry(DayOfWeek day)
{
    return ParseEntry(UserSchedule().at(int(day)));
}

QString DayName(int dayOfWeek)
{
    static const char* const names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // The second modulo brings negative days into range: -1 becomes 6, Saturday, and 7 becomes 0,
    // Sunday.
    return names[((dayOfWeek % DaysInWeek) + DaysInWeek) % DaysInWeek];
}

DateTime StartOn(const Entry& entry, DateTime date)
{
    return date.CalendarDate().AddHours(entry.hour % 24).AddMinutes(entry.minute);
}

int CoveredDays(int length)
{
    // Lengths of 25 to 48 hours give 1, and 49 gives 2, because (49 - 1) / 24 is 2.
    return length > 24 ? (length - 1) / 24 : 0;
}

bool CheckForOverlap(int fastLength, int fastDay, int checkDay)
{
    // Days ahead, wrapped over the week: from Saturday (6) to Monday (1) it is 2, so a 49-hour
    // fast covers Monday and a 48-hour one does not. The fast's own day has distance 0 and does
    // not count.
    const int distance = ((checkDay - fastDay) % DaysInWeek + DaysInWeek) % DaysInWeek;
    return distance >= 1 && distance <= CoveredDays(fastLength);
}

void SetScheduledIldrunNotifications()
{
    NotificationManager* notifications = NotificationManager::Instance;
    if (!notifications || !LocalUser::Instance)
        return;
    const int lead = LocalUser::Instance->FastStartAlertDelayTime();
    const QStringList schedule = UserSchedule();
    const DateTime now = DateTime::Now();
    const DateTime today = now.CalendarDate();

    QList<NotificationManager::Saved> alerts;
    for (int days = 0; days < DaysAhead; ++days) {
        const DateTime date = today.AddDays(days);
        const int weekday = int(date.DayOfWeek());
        const Entry entry = ParseEntry(schedule.at(weekday));
        if (!entry.valid || !entry.active)
            continue;
        const DateTime start = StartOn(entry, date);
        if (start <= now)
            continue;
        const QString day = DayName(weekday);
        const DateTime startAlert = start.AddMinutes(-lead);
        // The two alerts are checked separately: at 19:45, with a lead of 30 and a start at 20:00,
        // the 19:30 alert is left out but the end alert can still be added.
        if (startAlert > now) {
            const QString text =
                lead >= 1 ? QString("Starting your scheduled %1 hour fast for %2 in %3 minutes.")
                                .arg(entry.length)
                                .arg(day)
                                .arg(lead)
                          : QString("Starting your scheduled %1 hour fast for %2.").arg(entry.length).arg(day);
            alerts.append({Tag, Title, text, startAlert});
        }
        const DateTime endAlert = start.AddHours(entry.length).AddMinutes(-lead);
        if (endAlert > now) {
            const QString text = lead >= 1
                                     ? QString("Your scheduled fast for %1 will end in %2 minutes!").arg(day).arg(lead)
                                     : QString("Your scheduled fast for %1 has ended.").arg(day);
            alerts.append({Tag, Title, text, endAlert});
        }
    }
    // An empty list goes through as well, which clears the alerts of a plan with no active fasts
    // left. The saved list must be replaced first, since the next call schedules from it.
    notifications->ReplaceNotificationsWithTag(Tag, alerts);
    notifications->CheckAndSendSavedNotifications();
}

} // namespace FastSchedule
