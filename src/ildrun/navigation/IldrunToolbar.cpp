/*
 * Steers the fast scene: it chooses the home screen, moves between screens and plans the
 * notifications around a fast. The choice of home rests on whether the latest fast is active, and
 * the user's `CurrentFast` is set to that fast before the timer is shown. Changes of home go
 * through `MakeDefault`, while the bar's ordinary screens replace the one on top. Notifications
 * are grouped under two tags, so that a new plan takes the place of the old one under the same
 * tag.
 */
#include "ildrun/navigation/IldrunToolbar.h"

#include "backend/rest/ParseConfig.h"
#include "backend/services/SaveSystem.h"
#include "base/AppInfo.h"
#include "base/Log.h"
#include "common/fasting/ScheduledFasts.h"
#include "common/native/NotificationManager.h"
#include "device/Device.h"
#include "engine/SceneManager.h"
#include "engine/Waits.h"
#include "model/diary/FastLogManager.h"
#include "model/user/LocalUser.h"

#include <QRandomGenerator>

namespace {

constexpr char ActiveFastTag[] = "ACTIVEFAST";
constexpr char HungryFastTag[] = "HUNGRYFAST";
constexpr char OfflineKey[] = "IldrunOffline";
constexpr double IconInterval = 0.25;

// Null when there is no manager, no fast, or the latest fast has ended, so callers need just one
// test.
FastLogPtr RunningLatestFast()
{
    if (!FastLogManager::Instance)
        return nullptr;
    FastLogPtr latest = FastLogManager::Instance->LatestLog();
    return latest && latest->FastActive() ? latest : nullptr;
}

} // namespace

// The bar must stay first, since `Awake` takes the front entry as the scene's chrome. A screen
// that is not registered is left out.
QList<QUrl> IldrunToolbar::OpeningViews()
{
    QList<QUrl> views{ScreenRegistry::ViewUrl("Kindora.Ildrun", "IldrunBar")};
    for (const char* screen : {"SelectScreen", "FastScreen"})
        if (const ScreenTemplate* found = ScreenRegistry::Instance().Find(screen))
            views.append(found->view);
    return views;
}

IldrunToolbar::IldrunToolbar()
    : UIManager(AppInfo::Fasting)
{
}

// A toolbar that cannot claim the instance stops at once and leaves the user's current fast alone.
// The home screen is only named here; this method pushes none.
void IldrunToolbar::Awake()
{
    if (!ClaimInstance(Instance, this))
        return;
    if (const FastLogPtr running = RunningLatestFast()) {
        LocalUser::Instance->CurrentFast = running;
        DefaultState = "FastScreen";
    } else {
        DefaultState = "SelectScreen";
    }
    Chrome = OpeningViews().front();
    m_shownIcons = ToolbarIcons;

    // The flag asks for a single message: the routine clears it before showing the text, so the
    // next opening does not repeat it.
    if (SaveSystem::GetBool(OfflineKey, false))
        ShowConnectionMessage();
    // Phones of every shape keep the bar where the layout puts it.
    Log::Debug(Log::Ui, IsPhoneShaped() ? "Resolution: Default" : "Resolution: Tablet");
}

// The connection is made only if the scheduler already exists at this point; one created later
// would not be heard.
void IldrunToolbar::Start()
{
    UIManager::Start();
    if (ScheduledFasts::Instance)
        connect(ScheduledFasts::Instance, &ScheduledFasts::fastsLoaded, this, &IldrunToolbar::LoadedScheduledFasts);
}

// Moving from the logs to the goals swaps one screen for the other, so the stack does not grow
// with each tap on the bar.
void IldrunToolbar::PopThenPush(const QString& name)
{
    Pop();
    Push(name);
}

// Both tests are needed, because `Awake` sets the name without creating a screen. When the wanted
// home is there, it is uncovered and keeps its state; otherwise the stack is emptied and the new
// screen is pushed and recorded as the home.
void IldrunToolbar::MakeDefault(const QString& name)
{
    if (DefaultState == name && DefaultInstance()) {
        PopToDefault();
        return;
    }
    ClearStack();
    DefaultState = name;
    SetDefaultInstance(Push(name));
}

void IldrunToolbar::PushSelect()
{
    MakeDefault("SelectScreen");
}

void IldrunToolbar::PushFast()
{
    // A timer needs a running fast to show.
    const FastLogPtr current = LocalUser::Instance ? LocalUser::Instance->CurrentFast : nullptr;
    if (!current || !current->FastActive())
        return PushFastOrSelect();
    MakeDefault("FastScreen");
}

// Goes by the log and not by `CurrentFast`, which it brings up to date. It calls `MakeDefault`
// directly, since going through `PushFast` could lead back here.
void IldrunToolbar::PushFastOrSelect()
{
    if (const FastLogPtr running = RunningLatestFast()) {
        LocalUser::Instance->CurrentFast = running;
        MakeDefault("FastScreen");
    } else {
        PushSelect();
    }
}

// With the timer on top the goals open; from another screen, or with none, `PushFast` decides
// between timer and picker.
void IldrunToolbar::LoadedScheduledFasts(bool changed)
{
    // Each return to the app loads them; only a fast that the schedule began or ended changes the screens.
    if (!changed)
        return;
    const UIState* top = CurrentState();
    if (top && ScreenRegistry::NameOf(*top->metaObject()) == u"FastScreen")
        PushGoal();
    else
        PushFast();
}

void IldrunToolbar::ShowSchedTutorial()
{
    // The exchange returns the old value, so views are notified only when the flag really changes.
    if (!std::exchange(m_schedTutorial, true))
        emit changed();
}

void IldrunToolbar::CloseSchedTutorial()
{
    if (std::exchange(m_schedTutorial, false))
        emit changed();
}

// Starts from an empty bar and counts up after each wait: one icon at 0.25 seconds, all four at 1
// second.
Routine IldrunToolbar::EnsureIconsVisible()
{
    m_shownIcons = 0;
    emit changed();
    for (int icon = 0; icon < ToolbarIcons; ++icon) {
        co_await Seconds(IconInterval);
        m_shownIcons = icon + 1;
        emit changed();
    }
}

Routine IldrunToolbar::ShowConnectionMessage()
{
    // `Awake` starts this routine, so the message waits for the next frame instead of appearing in
    // the middle of the setup.
    co_await NextFrame();
    SaveSystem::SetBool(OfflineKey, false);
    ShowMessage("Sorry, your internet connection isn't stable right now, so syncing between devices isn't "
                "possible.\n\n Please try again later.",
                "OK", "Connection");
}

// Replacing by tag means that a changed end time moves the notification instead of adding a second
// one.
void IldrunToolbar::SendEndFastNotification(DateTime sendTime, const QString& message)
{
    NotificationManager* notifications = NotificationManager::Instance;
    if (!notifications)
        return;
    notifications->ReplaceNotificationsWithTag(ActiveFastTag,
                                               {{ActiveFastTag, "Fast Completed!", message, sendTime.ToLocalTime()}});
    notifications->CheckAndSendSavedNotifications();
}

// Counts from now, so it has to be called as the fast ends for the text to be true: with 12 hours
// set, it appears 12 hours later and says so. The encouragements of the ended fast are removed
// first.
void IldrunToolbar::SendNextFastReminderNotification()
{
    NotificationManager* notifications = NotificationManager::Instance;
    if (!notifications || !LocalUser::Instance)
        return;
    notifications->RemoveNotificationsWithTag(HungryFastTag);
    QList<NotificationManager::Saved> reminder;
    if (const int hours = LocalUser::Instance->ReminderTime(); hours > 0) {
        const DateTime when = DateTime::Now().AddHours(hours);
        reminder.append({ActiveFastTag, "Ready to Fast?",
                         QString("Your last fast ended %1 hours ago. Ready for the next round?").arg(hours), when});
        Log::Debug(Log::Model, "Reminder for next fast set for " + when.ToString());
    }
    // The reminder shares the tag of the completion notice and so takes its place. With 0 hours
    // the list is empty, and the replacement merely clears the old notice.
    notifications->ReplaceNotificationsWithTag(ActiveFastTag, reminder);
    notifications->CheckAndSendSavedNotifications();
}

// Plans one hour, with growing gaps: minutes 1, 6, 16 and 36 for the first four messages, and 60
// for the congratulation. Further messages are ignored; with fewer than four nothing is changed.
void IldrunToolbar::SendEncouragementNotifications(const QStringList& messages)
{
    NotificationManager* notifications = NotificationManager::Instance;
    if (!notifications || messages.size() < 4)
        return;
    const DateTime now = DateTime::Now();
    const QString keepGoing = "Keep Going!";
    notifications->ReplaceNotificationsWithTag(
        HungryFastTag, {{HungryFastTag, keepGoing, messages[0], now.AddMinutes(1)},
                        {HungryFastTag, keepGoing, messages[1], now.AddMinutes(6)},
                        {HungryFastTag, keepGoing, messages[2], now.AddMinutes(16)},
                        {HungryFastTag, keepGoing, messages[3], now.AddMinutes(36)},
                        {HungryFastTag, "Congratulations!", "You made it another hour! Keep up the great work!!!",
                         now.AddMinutes(60)}});
    notifications->CheckAndSendSavedNotifications();
}

QStringList IldrunToolbar::ChooseEncouragementMessages()
{
    // Stays empty when there is no configuration, which leads to the built-in texts.
    QString configured;
    if (const auto config = ParseConfig::CurrentConfig())
        config->TryGetValue("FastEncouragement", configured);
    return EncouragementsFrom(configured);
}

// "a;b;c" has too few parts and yields the built-in texts; "a;b;c;d;e" is shuffled and four of its
// five are returned. The size test also keeps the bound of the random draw at 3 or more.
QStringList IldrunToolbar::EncouragementsFrom(const QString& configured)
{
    QStringList parts = configured.split(u';');
    if (configured.isEmpty() || parts.size() < 4)
        return {"Stay strong, you've got what it takes to reach your goal!",
                "Don't forget why you're doing this. Say it out loud!",
                "Pushing your limits is important, but stay hydrated.", "You're doing very well! Keep at it!"};
    // Each place trades with one drawn from all but the last, which so keeps its text more often than the others.
    for (qsizetype i = 0; i < parts.size(); ++i)
        parts.swapItemsAt(i, QRandomGenerator::global()->bounded(int(parts.size() - 1)));
    return parts.mid(0, 4);
}
