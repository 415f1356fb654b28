/*
 * Runs the exercise scene's screen stack, moving between the plan list, the running session and
 * the screens laid over them. Awake claims the shared Instance and names the home screen and the
 * bar; Start then puts the session screen on top when the latest session is active and its plan is
 * found. Guarded pushes go through PushGuarded, which asks IsOnTop first. The selfie and notes
 * pushes look their session up by id and do nothing without one.
 */
#include "vormack/navigation/VormackToolbar.h"

#include "base/AppInfo.h"
#include "common/native/NotificationManager.h"
#include "common/notes/NotesPopup.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/exercise/ExerciseLogManager.h"
#include "model/user/LocalUser.h"
#include "pictures/SelfieSubject.h"
#include "pictures/SelfieWindow.h"

namespace {

constexpr char ReminderTag[] = "VORMACKREMINDER";

} // namespace

QList<QUrl> VormackToolbar::OpeningViews()
{
    // The bar's view must stay first, because Awake takes the front of this list as Chrome. A
    // screen missing from the registry is skipped, so the list holds one to three views.
    QList<QUrl> views{ScreenRegistry::ViewUrl("Kindora.Vormack", "VormackBar")};
    for (const char* screen : {"VormackSelectEditor", "VormackGrid"})
        if (const ScreenTemplate* found = ScreenRegistry::Instance().Find(screen))
            views.append(found->view);
    return views;
}

VormackToolbar::VormackToolbar()
    : UIManager(AppInfo::Exercise)
{
}

void VormackToolbar::Awake()
{
    if (!ClaimInstance(Instance, this))
        return;
    DefaultState = "VormackSelectEditor";
    Chrome = OpeningViews().front();
}

void VormackToolbar::Start()
{
    UIManager::Start();
    const ExerciseLogManager* sessions = ExerciseLogManager::Instance;
    const ExerciseLogPtr latest = sessions ? sessions->LatestExerciseLog() : nullptr;
    if (!latest || !latest->ExerciseLogActive() || !ExerciseDatabase::Instance || !LocalUser::Instance)
        return;
    // A running session whose plan is gone stays active, and the plans stay on screen.
    if (const VormackBlueprintPtr plan = ExerciseDatabase::Instance->GetVormack(latest->MyVormackBlueprintID())) {
        // Set before the push, so that CurrentVormack is in place when the session screen comes
        // up.
        LocalUser::Instance->CurrentVormack = plan;
        PushVormackGrid();
    }
}

bool VormackToolbar::IsOnTop(const QString& name) const
{
    const UIState* top = CurrentState();
    // Walks up the class chain, so a screen derived from the named one counts too; without a
    // current screen the answer is false.
    for (const QMetaObject* type = top ? top->metaObject() : nullptr; type; type = type->superClass()) {
        if (ScreenRegistry::NameOf(*type) == name)
            return true;
    }
    return false;
}

void VormackToolbar::PushGuarded(const QString& name, bool popFirst)
{
    if (IsOnTop(name))
        return;
    // The new screen takes the top's place without the one beneath coming back in between: revealed, the plans
    // would refresh every row only to be covered again in the same frame.
    UIState* replaced = popFirst && Stack().size() > 1 ? CurrentState() : nullptr;
    // The size check above keeps the home screen. From the plans alone the result is plans, grid;
    // from plans, menu it is plans, menu, grid and, after Remove, plans, grid.
    Push(name);
    if (replaced)
        Remove(replaced);
}

void VormackToolbar::PushVormackGrid()
{
    PushGuarded("VormackGrid", true);
}

void VormackToolbar::PushVormackGridOrEditor()
{
    if (LocalUser::Instance && LocalUser::Instance->CurrentExerciseLog())
        PushVormackGrid();
    else
        PopToDefault();
}

void VormackToolbar::PushVormackChanger()
{
    Pop();
    Push("VormackChangeEditor");
}

void VormackToolbar::SendVormackNotification(float hoursUntilNextMessage, const QString& message, const QString& title)
{
    NotificationManager* notifications = NotificationManager::Instance;
    if (!notifications)
        return;
    // Replacing by tag keeps repeated calls from piling up reminders. A value of 1.5 hours sets
    // the time 90 minutes from now.
    notifications->ReplaceNotificationsWithTag(
        ReminderTag, {{ReminderTag, title, message, DateTime::Now().AddHours(hoursUntilNextMessage)}});
    notifications->CheckAndSendSavedNotifications();
}

void VormackToolbar::SetToolbarButtonsAs(bool active)
{
    // The exchange stores the new value and returns the old one, so changed goes out only when the
    // state flips.
    if (std::exchange(m_toolbarActive, active) != active)
        emit changed();
}

void VormackToolbar::PushSelfieWindow(const QString& exerciseLogID)
{
    const ExerciseLogPtr session =
        ExerciseLogManager::Instance ? ExerciseLogManager::Instance->GetExerciseLog(exerciseLogID) : nullptr;
    if (!session)
        return;
    SelectedExLogID = exerciseLogID;
    if (auto* window = Push<SelfieWindow>())
        window->SetExerciseSession(std::make_shared<SessionSelfie>(session));
}

void VormackToolbar::PushNotesPopup(const QString& exerciseLogID)
{
    const ExerciseLogPtr session =
        ExerciseLogManager::Instance ? ExerciseLogManager::Instance->GetExerciseLog(exerciseLogID) : nullptr;
    if (!session)
        return;
    // Set before the push, so the id is current when the popup appears. Log number 12 gives the
    // title "Notes for Vormack 12", and zero the plain one.
    SelectedExLogID = exerciseLogID;
    if (auto* popup = Push<NotesPopup>())
        popup->Edit(session, session->LogNumber() > 0 ? QString("Notes for Vormack %1").arg(session->LogNumber())
                                                      : QString("Vormack Notes"));
}
