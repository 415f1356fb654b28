/*
 * Passes the menu's navigation taps on to the toolbar and runs the deletion of the fast records.
 * The deletion goes in three steps: a confirmation, the call to the fast manager, and a callback
 * that puts the user, the notifications and the screens in order. Between the last two steps
 * `m_runningFast` holds the user's current fast, so that the callback can find out whether its
 * record has gone.
 */
#include "ildrun/menu/IldrunMainMenu.h"

#include "common/native/NotificationManager.h"
#include "ildrun/navigation/IldrunToolbar.h"
#include "model/diary/FastLogManager.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Popup.h"

namespace {

constexpr char ActiveFastTag[] = "ACTIVEFAST";
constexpr char HungryFastTag[] = "HUNGRYFAST";

// The instance is a QPointer, which turns null once the toolbar is destroyed, so the callers test
// it at the moment of the tap.
IldrunToolbar* Bar()
{
    return IldrunToolbar::Instance;
}

} // namespace

void IldrunMainMenu::Awake()
{
    EditionMenu::Awake();
    m_switchesShown = LeadsToOtherEditions();
}

void IldrunMainMenu::TappedSettings()
{
    if (Bar())
        Bar()->PushSettingsMenu();
}

void IldrunMainMenu::TappedCustomerSupport()
{
    if (Bar())
        Bar()->PushCustomerSupport();
}

void IldrunMainMenu::TappedContactForm()
{
    if (Bar())
        Bar()->PushContactForm();
}

void IldrunMainMenu::TappedBeforeAfter()
{
    if (Bar())
        Bar()->PushComparison();
}

void IldrunMainMenu::TappedDeleteAllFasts()
{
    Manager()->ConfirmLoss("Once deleted, these ildrun records cannot be recovered.", "Delete all fasts?",
                           {this, &IldrunMainMenu::DeleteAllFasts});
}

// A confirmation that arrives while a deletion is under way is dropped, since it would overwrite
// `m_runningFast` and start a second deletion.
void IldrunMainMenu::DeleteAllFasts()
{
    if (!FastLogManager::Instance || IsLoading())
        return;
    LoadingMessage = "Deleting ildrun records, please wait...";
    SetIsLoading(true);
    // The manager lets go of the records that it deletes, the current fast among them.
    m_runningFast = LocalUser::Instance ? LocalUser::Instance->CurrentFast : nullptr;
    FastLogManager::Instance->DeleteAllData({this, &IldrunMainMenu::AllFastsDeleted});
}

// A failure can still have removed the running fast. Its state is then cleared and the picker
// opened as after a success, and the error is shown as well. If it failed and the record is still
// found, the fast runs on and only the message appears.
void IldrunMainMenu::AllFastsDeleted(bool success)
{
    SetIsLoading(false);
    LoadingMessage.clear();
    LocalUser* user = LocalUser::Instance;
    FastLogManager* fasts = FastLogManager::Instance;
    if (success && user)
        user->SetTotalFavoriteFasts(0);
    if (success && fasts) {
        if (const FastLogPtr latest = fasts->LatestLog())
            latest->SetFastActive(false);
    }

    // A running fast whose record is gone must stop: its timer, its notifications, and the saving that would write
    // the deleted file again.
    const FastLogPtr running = std::exchange(m_runningFast, nullptr);
    // The record is looked up by its identifier, because the pointer held here keeps the object
    // alive even after the manager has dropped it.
    const bool currentGone = running && (!fasts || !fasts->GetObject(running->UniqueID()));
    if (user && (success || currentGone)) {
        user->CurrentFast.reset();
        user->SetEndFastNotificationActive(false);
        if (NotificationManager* notifications = NotificationManager::Instance) {
            notifications->RemoveNotificationsWithTag(ActiveFastTag);
            notifications->RemoveNotificationsWithTag(HungryFastTag);
            notifications->CheckAndSendSavedNotifications();
        }
    }

    // Fetched while this menu still has its place on the stack, before the picker takes over.
    UIManager* manager = Manager();
    // The picker becomes the home screen; this menu goes with the rest of the stack.
    if ((success || currentGone) && Bar())
        Bar()->PushSelect();
    if (!success)
        manager->ShowMessage("An error occured. Please try again or contact support if problems persist.", "OK",
                             "Error");
}
