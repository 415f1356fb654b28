/*
 * Runs one row of the plan list: SetVormack fills the row from a plan, and taps to start or delete
 * ask through the toolbar's dialog, whose answer comes back to SelectResponse or DoDelete.
 * Starting and editing hand the plan on through LocalUser's CurrentVormack, which is set before
 * the next screen is opened. Without a toolbar or a plan the taps do nothing.
 */
#include "vormack/plans/VormackSelectionButton.h"

#include "model/exercise/ExerciseDatabase.h"
#include "model/exercise/ExerciseLogManager.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Popup.h"
#include "ui/layout/DisplayDateTime.h"
#include "vormack/navigation/VormackToolbar.h"
#include "vormack/plans/VormackSelectEditor.h"

VormackSelectionButton::VormackSelectionButton(VormackSelectEditor* holder, QObject* parent)
    : QObject(parent)
    , m_holder(holder)
{
}

// A null plan is stored as well, which turns the taps off, but the texts stay and no signal is
// sent.
void VormackSelectionButton::SetVormack(const VormackBlueprintPtr& plan)
{
    m_vormack = plan;
    if (!plan)
        return;
    m_name = plan->Name();
    const ExerciseLogManager* sessions = ExerciseLogManager::Instance;
    const ExerciseLogPtr latest = sessions ? sessions->GetLatestExerciseLogByVormackBlueprint(*plan) : nullptr;
    m_date = "Last Done: "
             + (latest ? DisplayDateTime::DateToCalendarFormat(latest->StartExerciseDate(), true, true)
                       : QStringLiteral("--/--/----"));
    m_playAlpha = plan->ExerciseIDs().isEmpty() ? DimmedPlayAlpha : 1;
    // The IDs tell how many exercises the plan has, so 3 IDs beside an empty Exercises list
    // restore the entries here. TapVormack later tests that list.
    if (plan->Exercises.size() != size_t(plan->ExerciseIDs().size()))
        plan->RestoreExerciseBlueprints();
    emit changed();
}

void VormackSelectionButton::TapVormack()
{
    VormackToolbar* bar = VormackToolbar::Instance;
    if (!bar || !m_vormack)
        return;
    const QString name = m_vormack->Name();
    if (!m_vormack->Exercises.empty()) {
        bar->ShowYesNoDialog("Do you want to begin exercising with " + name + "?",
                             {this, &VormackSelectionButton::SelectResponse}, name);
    } else {
        bar->ShowMessage("Sorry, you need to set up " + name + " with at least 1 Exercise before you can start.", "OK",
                         "No Exercises");
    }
}

void VormackSelectionButton::SelectResponse(int answer)
{
    // The plan is checked again, because the answer comes separately from the tap that asked.
    if (answer != Popup::Yes || !m_vormack)
        return;
    if (LocalUser::Instance)
        LocalUser::Instance->CurrentVormack = m_vormack;
    // A row with a holder leaves the start to it; a row without one opens the session grid itself.
    if (m_holder)
        m_holder->StartVormack();
    else if (VormackToolbar::Instance)
        VormackToolbar::Instance->PushVormackGrid();
}

void VormackSelectionButton::EditVormack()
{
    if (!m_vormack || !LocalUser::Instance || !VormackToolbar::Instance)
        return;
    LocalUser::Instance->CurrentVormack = m_vormack;
    VormackToolbar::Instance->PushVormackChanger();
}

void VormackSelectionButton::Delete()
{
    if (!m_vormack || !VormackToolbar::Instance)
        return;
    Popup* dialog = VormackToolbar::Instance->ShowYesNoDialog(
        "Delete " + m_vormack->Name() + "?", {this, &VormackSelectionButton::DoDelete}, "Delete Vormack");
    if (dialog)
        dialog->MarkDestructive();
}

void VormackSelectionButton::DoDelete(int answer)
{
    if (answer != Popup::Yes || !m_vormack || !ExerciseDatabase::Instance)
        return;
    ExerciseDatabase::Instance->DeleteVormack(m_vormack->UniqueID());
    if (m_holder)
        m_holder->Refresh();
}
