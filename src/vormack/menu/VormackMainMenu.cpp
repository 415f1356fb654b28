/*
 * Opens the edition's other screens through the toolbar and deletes all sessions or all plans once
 * the user has confirmed. Both deletions raise the loading state, remove the objects one by one,
 * then those that no parent lists, and finally empty the local collections. Sessions and plans are
 * separate, so either deletion leaves the other kind alone. A running session is stopped before
 * its record is deleted.
 */
#include "vormack/menu/VormackMainMenu.h"

#include "base/Log.h"
#include "common/native/NotificationManager.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/exercise/ExerciseLogManager.h"
#include "vormack/navigation/VormackToolbar.h"
#include "vormack/session/VormackGrid.h"

namespace {

constexpr char ReminderTag[] = "VORMACKREMINDER";

VormackToolbar* Bar()
{
    return VormackToolbar::Instance;
}

} // namespace

void VormackMainMenu::Awake()
{
    EditionMenu::Awake();
    m_switchesShown = LeadsToOtherEditions();
}

void VormackMainMenu::TappedSettings()
{
    if (Bar())
        Bar()->PushSettings();
}

void VormackMainMenu::TappedCustomerSupport()
{
    if (Bar())
        Bar()->PushCustomerSupport();
}

void VormackMainMenu::TappedContact()
{
    if (Bar())
        Bar()->PushContactForm();
}

void VormackMainMenu::TappedProgress()
{
    if (Bar())
        Bar()->PushProgressReport();
}

void VormackMainMenu::TappedRoutines()
{
    if (Bar())
        Bar()->PushRoutinePicker();
}

void VormackMainMenu::TappedCustomExercises()
{
    if (Bar())
        Bar()->PushCustomExerciseEditor();
}

void VormackMainMenu::TappedDeleteAllLogs()
{
    Manager()->ConfirmLoss("Once deleted, these exercise records cannot be recovered. (This will not affect your "
                           "Vormacks)",
                           "Delete all Exercise Logs?", {this, &VormackMainMenu::DeleteAllLogs});
}

void VormackMainMenu::TappedDeleteAllVormacksAndBlueprints()
{
    Manager()->ConfirmLoss("Once deleted, these Vormacks cannot be recovered. (This will not affect your Exercise "
                           "Logs)",
                           "Delete all Vormacks?", {this, &VormackMainMenu::DeleteAllVormacksAndBlueprints});
}

void VormackMainMenu::BeginDeleting(const QString& message)
{
    // The message is in place before the loading state turns on, and EndDeleting clears it only
    // after that state is off.
    LoadingMessage = message;
    SetIsLoading(true);
}

void VormackMainMenu::EndDeleting()
{
    SetIsLoading(false);
    LoadingMessage.clear();
}

void VormackMainMenu::StopRunningSession()
{
    // A session screen would write its session again at its next change.
    if (UIManager* manager = Manager()) {
        // Searches anew after each removal, so several session screens on the stack all go.
        while (auto* screen = manager->FindOnStack<VormackGrid>())
            manager->Remove(screen);
    }
    if (NotificationManager* notifications = NotificationManager::Instance) {
        notifications->RemoveNotificationsWithTag(ReminderTag);
        notifications->CheckAndSendSavedNotifications();
    }
    if (Bar())
        Bar()->SetToolbarButtonsAs(true);
}

void VormackMainMenu::DeleteAllLogs()
{
    ExerciseLogManager* sessions = ExerciseLogManager::Instance;
    ExerciseDatabase* exercises = ExerciseDatabase::Instance;
    // Returning before BeginDeleting means the loading state cannot be left on, and no session is
    // deleted without its exercises.
    if (!sessions || !exercises)
        return;
    BeginDeleting("Deleting all exercise logs, please wait...");
    if (sessions->CurrentExerciseLog())
        StopRunningSession();

    // A copy of the list, so deleting sessions does not disturb the walk, which runs from its back
    // to its front.
    const std::vector<ExerciseLogPtr> all = sessions->GetAllExerciseLogsByDate();
    for (auto session = all.rbegin(); session != all.rend(); ++session) {
        // The performed exercises go first, as their ids are read from the session.
        for (const QString& id : (*session)->ExerciseInstanceIDs())
            exercises->DeleteObjectByID(id);
        sessions->DeleteObject(*session);
    }
    // Performed exercises that no session lists would come back from the server at the next load.
    for (const ExerciseInstancePtr& instance : exercises->ExerciseInstances())
        exercises->DeleteObject(instance);
    sessions->DeleteAllExerciseLogsLocally();
    exercises->DeleteAllExerciseInstancesLocally();
    // Cleared so that the latest id does not go on naming a deleted session.
    sessions->SetLatestExerciseLogID({});
    Log::Error(Log::Ui, "DELETED ALL EXERCISE LOGS");
    EndDeleting();
}

void VormackMainMenu::DeleteAllVormacksAndBlueprints()
{
    ExerciseDatabase* exercises = ExerciseDatabase::Instance;
    if (!exercises)
        return;
    BeginDeleting("Deleting all vormacks, please wait...");
    // The ids are gathered first, so the deleting loop does not walk the plan collection while
    // plans leave it.
    QStringList ids;
    for (const VormackBlueprintPtr& plan : exercises->Vormacks())
        ids.append(plan->UniqueID());
    for (const QString& id : std::as_const(ids)) {
        // A plan without an id cannot be looked up; it is left to the local clearing at the end.
        if (id.isEmpty())
            continue;
        // Entries are deleted through their plan, so this has to come before the plan itself goes.
        // If the lookup finds nothing, the deletion by id is still made.
        if (const VormackBlueprintPtr plan = exercises->GetVormack(id))
            plan->DeleteAllExerciseBlueprintsInVormack();
        exercises->DeleteVormack(id);
    }
    // Entries that no plan lists would come back from the server at the next load.
    for (const ExerciseBlueprintPtr& entry : exercises->ExerciseBlueprints())
        exercises->DeleteObject(entry);
    exercises->DeleteAllVormacksLocally();
    exercises->DeleteAllExerciseBlueprintsLocally();
    Log::Error(Log::Ui, "DELETED ALL VORMACKS");
    EndDeleting();
}
