/*
 * Plans the meal reminders from the user's settings. While the library is out of sync they are
 * sent without being saved, and a single waiting routine replaces the saved ones once the sync is
 * done.
 */
#include "shell/native/MealReminders.h"

#include "backend/records/Server.h"
#include "backend/services/FitnessLibrary.h"
#include "base/AppInfo.h"
#include "common/native/NotificationManager.h"
#include "model/user/LocalUser.h"

namespace {

const QString MealReminderTag = "MEALREMINDER";

bool IsLibraryInSync()
{
    const auto library = FitnessLibrary::Instance;
    return library && library->Registered() && !library->Syncing();
}

QList<NotificationManager::Saved> DueMealReminders(const LocalUser& user)
{
    QList<NotificationManager::Saved> reminders;
    // Both callers still pass this empty list on to the notification manager.
    if (user.Virgin() || AppInfo::IsRunning(AppInfo::Fasting))
        return reminders;

    const auto schedule = [&](int daysAhead, int hour, const QString& message) {
        // Counted from today's midnight: 1 day ahead at hour 21 means tomorrow at 21:00.
        reminders.append({MealReminderTag, "Reminder", message, DateTime::Today().AddDays(daysAhead).AddHours(hour)});
    };
    // The cut-off lies before the reminder's own hour. For dinner, 18:59 still plans today at
    // 21:00, while 19:00 plans tomorrow.
    const auto tomorrowFrom = [](int hour) { return DateTime::Now().Hour() >= hour ? 1 : 0; };

    if (user.RemindDinner())
        schedule(tomorrowFrom(19), 21,
                 user.TimeSinceLastUse().Days() < 1 ? "Did you enter all of your food today?"
                                                    : "Friendly reminder to track your dinner calories today.");
    if (user.RemindLunch())
        schedule(tomorrowFrom(11), 14, "Here's lunchtime reminder to keep track of your food.");
    // Breakfast has no cut-off and is planned for tomorrow at 10:00, even just after midnight.
    if (user.RemindBreakfast())
        schedule(1, 10, "Start your day right and remember to track what you eat!");
    if (user.RemindSnack())
        schedule(tomorrowFrom(2), 16, "Did you have any snacks today?");
    // These two ignore the user's meal choices and are dated from the day of planning, so each new
    // plan moves them further away.
    schedule(3, 18, "We miss you! Build good habits, achieve your goals!");
    schedule(7, 18, "Haven't seen you in a week! Miss you. :(");
    return reminders;
}

} // namespace

void MealReminders::ManageReminders()
{
    // There may be no account or no network all day, and a write would make a stale library pass for the newest.
    if (!IsLibraryInSync())
        NotificationManager::Instance->SendWithoutSaving(MealReminderTag, DueMealReminders(*LocalUser::Instance));
    // Calls made during the wait start no second routine. The waiting one builds its list only
    // after the sync, so it uses the settings of that moment.
    if (!m_planning.IsRunning())
        m_planning = PlanWhenReady();
}

Routine MealReminders::PlanWhenReady()
{
    const bool ready = co_await Until(Server::Instance.data(), &Server::syncEnded, IsLibraryInSync);
    if (!ready)
        co_return;
    // The saved reminders are replaced before the check, so that it works on the new list.
    NotificationManager::Instance->ReplaceNotificationsWithTag(MealReminderTag, DueMealReminders(*LocalUser::Instance));
    NotificationManager::Instance->CheckAndSendSavedNotifications();
}
