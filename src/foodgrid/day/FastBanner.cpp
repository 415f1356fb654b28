/*
 * Shows when the running fast ends and lets the user end it, either from the banner or when about
 * to eat. Both ways lead through StopFast, which changes the fast held by `LocalUser`;
 * EndOfFastCheck must run afterwards to bring the text up to date.
 */
#include "foodgrid/day/FastBanner.h"

#include "base/Numbers.h"
#include "common/fasting/FastSchedule.h"
#include "common/native/NotificationManager.h"
#include "engine/Waits.h"
#include "model/diary/FastLog.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/layout/DisplayDateTime.h"
#include "ui/stack/UIManager.h"

FastBanner::FastBanner(UIState* screen)
    : QObject(screen)
    , m_screen(screen)
{
}

bool FastBanner::IsFasting()
{
    const FastLogPtr fast = LocalUser::Instance->CurrentFast;
    return fast && fast->FastActive();
}

void FastBanner::EndOfFastCheck()
{
    // Stays empty without a running fast, which clears the text of one that has ended.
    QString text;
    if (IsFasting()) {
        const DateTime end = LocalUser::Instance->CurrentFast->EndDate().ToLocalTime();
        text = DisplayDateTime::DateTimeToClockFormat(end, ":", false);
        if (LocalUser::Instance->TwelveHourFormat())
            text += ' ' + DisplayDateTime::CheckAMPM(end.Hour());
        text += ", " + DisplayDateTime::DateToCalendarFormat(end, false, false);
    }
    // The exchange stores the new text and returns the old one, so the signal goes out only on a
    // real change.
    if (std::exchange(m_endText, text) != text)
        emit changed();
}

void FastBanner::EndFast()
{
    if (!IsFasting())
        return;
    QString message = "End your current fast?";
    // The remaining time is named from half an hour up; a fast past its planned end gives a
    // negative number and gets the plain question.
    if (const double hours = (LocalUser::Instance->CurrentFast->EndDate() - DateTime::UtcNow()).TotalHours();
        hours >= 0.5)
        message += "\n\nYou have " + FormatNumber(hours, u"##0.#") + " hour(s) remaining.";
    m_screen->Manager()->Confirm(message, "Fast in Progress", {this, [this] { SaveCheck(); }});
}

void FastBanner::StopFast()
{
    // It may have been ended elsewhere while the question was open.
    if (!IsFasting())
        return;
    LocalUser& user = *LocalUser::Instance;
    user.SetEndFastNotificationActive(false);
    if (NotificationManager* notifications = NotificationManager::Instance) {
        notifications->RemoveNotificationsWithTag("ACTIVEFAST");
        notifications->RemoveNotificationsWithTag("HUNGRYFAST");
        notifications->CheckAndSendSavedNotifications();
    }
    FastSchedule::SetScheduledIldrunNotifications();
    // The planned end gives way to the actual one. The fast stays in `CurrentFast`, but IsFasting
    // is false from here on.
    user.CurrentFast->SetEndDate(DateTime::UtcNow());
    user.CurrentFast->SetFastActive(false);
    user.CurrentFast->SetDirty(true);
}

Routine FastBanner::SaveCheck()
{
    // Stops the fast before the wait, so its end is the moment of the confirmation and not 0.85
    // seconds later.
    StopFast();
    m_screen->LoadingMessage = "Saving fast...";
    m_screen->SetIsLoading(true);
    co_await Seconds(0.85);
    m_screen->SetIsLoading(false);
    m_screen->Manager()->ShowMessage("Your Fast has ended, happy feasting!", "OK", "Ildrun Complete!");
    LocalUser::Instance->CurrentFast = nullptr;
    EndOfFastCheck();
}

// `LastAskedEatFastTime` holds the time until which not to ask: a "No" at 12:00 stores 13:00, and
// calls before then go straight on. An answer that is neither yes nor no stores nothing, so the
// next call asks again.
void FastBanner::AskBeforeEating(const Callback<void()>& proceed)
{
    if (!IsFasting() || LocalUser::Instance->LastAskedEatFastTime() > DateTime::UtcNow())
        return proceed();
    // Takes a copy of `proceed`, as the answer comes after this method has returned.
    const auto endFastResult = [this, proceed](int response) {
        if (response == Popup::Yes)
            StopFast();
        else if (response == Popup::No)
            LocalUser::Instance->SetLastAskedEatFastTime(DateTime::UtcNow().AddHours(1));
        EndOfFastCheck();
        proceed();
    };
    m_screen->Manager()->ShowYesNoDialog(
        "It looks like you have a fast currently going!\n\nDo you want to end your Fast now?", {this, endFastResult},
        "Fast Active!");
}
