/*
 * Shows one plan entry as a row and turns a press on it into a drag or a tap. The editor's
 * PointerPressed starts the Holding routine, which reads the editor's pointer state frame by
 * frame: a long press becomes a drag, a short one opens the move dialog. Each step of a drag makes
 * the editor rebuild its rows, so this row is retired and its successor goes on through
 * AlreadyHoldingChange. The order index is fixed when the row is made, which works because every
 * reordering makes new rows.
 */
#include "vormack/plans/VormackExerciseButton.h"

#include "base/Log.h"
#include "engine/Waits.h"
#include "model/exercise/ExerciseDatabase.h"
#include "ui/dialogs/Popup.h"
#include "vormack/navigation/VormackToolbar.h"
#include "vormack/plans/VormackChangeEditor.h"
#include "vormack/plans/VormackSelectEditor.h"

VormackExerciseButton::VormackExerciseButton(VormackChangeEditor* editor, const VormackBlueprintPtr& plan,
                                             const ExerciseBlueprintPtr& exercise, QObject* parent)
    : QObject(parent)
    , m_changeParent(editor)
    , m_vormack(plan)
    , m_exercise(exercise)
    , m_orderIndex(exercise ? exercise->ExerciseOrderIndex() : -1)
{
}

void VormackExerciseButton::UpdateDisplay(bool last)
{
    m_divider = !last;
    if (!m_exercise) {
        emit changed();
        return;
    }
    const QString baseID = m_exercise->MyBaseExerciseID();
    // An entry without a base ID still gets its name, only no icon. One whose ID is not found gets
    // neither.
    if (!baseID.isEmpty()) {
        const BaseExercisePtr base = ExerciseDatabase::Instance ? ExerciseDatabase::Instance->GetBase(baseID) : nullptr;
        if (!base) {
            Log::Error(Log::Ui, "Unable to find base exercise named " + baseID);
            emit changed();
            return;
        }
        m_icon = base->GetSprite().Url();
    }
    m_text = m_exercise->DisplayName();
    emit changed();
}

void VormackExerciseButton::Delete()
{
    if (!m_exercise)
        return;
    if (m_changeParent) {
        m_changeParent->RemoveFromCurrentExercises(m_exercise);
        // This schedules the row itself for deletion, as the editor replaces all its rows.
        m_changeParent->Refresh();
        return;
    }
    VormackSelectEditor* list =
        VormackToolbar::Instance ? VormackToolbar::Instance->FindOnStack<VormackSelectEditor>() : nullptr;
    if (list && m_vormack) {
        m_vormack->RemoveExercise(*m_exercise);
        m_vormack->SetDirty(true);
        deleteLater();
        list->Refresh();
        return;
    }
    Log::Error(Log::Ui, "No VormackSelectEditor or VormackChangeEditor available, unable to remove this "
                        "VormackExerciseButton from the screen.");
}

void VormackExerciseButton::EditGoals()
{
    if (m_exercise && VormackToolbar::Instance)
        VormackToolbar::Instance->PushExerciseRecorder(m_exercise);
}

void VormackExerciseButton::ShowDescription()
{
    if (!m_exercise || !VormackToolbar::Instance || !ExerciseDatabase::Instance)
        return;
    // Without its library exercise there is nothing to describe.
    if (const BaseExercisePtr base = ExerciseDatabase::Instance->GetBase(m_exercise->MyBaseExerciseID()))
        VormackToolbar::Instance->ShowExerciseDescription(base);
}

void VormackExerciseButton::OrderChangeHold()
{
    m_userHolding = false;
    emit changed();
    // A row runs one hold at a time, so the previous one ends before the next starts.
    m_holding.Stop();
    m_holding = Holding(false);
}

void VormackExerciseButton::AlreadyHoldingChange()
{
    m_userHolding = true;
    // The pointer's present height becomes the new zero, so each further place needs another full
    // step.
    SnapBack();
    m_holding.Stop();
    m_holding = Holding(true);
}

Routine VormackExerciseButton::Holding(bool dragging)
{
    co_await NextFrameSoon();
    // The first 15 checks with the pointer down only count and the 16th starts the drag. A release
    // before that leaves the loop with `dragging` false and leads to the dialog.
    int frames = 0;
    while (m_changeParent && m_changeParent->PointerDown()) {
        if (dragging) {
            MoveWithMouse();
        } else if (frames < HoldFrames) {
            ++frames;
        } else {
            dragging = true;
            // Measured from here and not from the press, so that movement during the wait does not
            // make the copy jump.
            m_grabY = m_changeParent->PointerY();
            m_userHolding = true;
            // The rows are rebuilt as the exercise moves; this keeps the drag on the row that shows it.
            m_changeParent->NewHoldIndex = m_orderIndex;
            emit changed();
            // The editor's `holding` property is read from its rows but announced by its own
            // signal.
            emit m_changeParent->changed();
        }
        co_await NextFrame();
    }
    if (dragging) {
        EndDrag();
        co_return;
    }
    if (m_changeParent && m_changeParent->PointerWasCancelled())
        co_return;
    if (VormackToolbar::Instance)
        VormackToolbar::Instance->ShowThreeChoiceDialog(
            "Would you like to move this Exercise to the start or end of this Vormack?",
            {this, &VormackExerciseButton::SendToTopOrBottomResponse}, "Cancel", "End of Vormack", "Start of Vormack",
            "Move Exercise");
}

void VormackExerciseButton::Retire()
{
    // NewHoldIndex stays as it is: Refresh still needs it to find the row that takes the drag
    // over.
    m_holding.Stop();
}

void VormackExerciseButton::EndDrag()
{
    m_userHolding = false;
    m_holdOffset = 0;
    if (m_changeParent) {
        // Otherwise the next Refresh would start a drag on the row with this index.
        m_changeParent->NewHoldIndex = -1;
        emit m_changeParent->changed();
    }
    emit changed();
}

void VormackExerciseButton::SnapBack()
{
    if (m_changeParent)
        m_grabY = m_changeParent->PointerY();
    m_holdOffset = 0;
    emit changed();
}

void VormackExerciseButton::SendToTopOrBottomResponse(int answer)
{
    if (!m_changeParent)
        return;
    // Yes is the end of the plan and Third the start; other answers leave the order alone.
    if (answer == Popup::Yes)
        m_changeParent->SendToStartOrEnd(m_orderIndex, false);
    else if (answer == Popup::Third)
        m_changeParent->SendToStartOrEnd(m_orderIndex, true);
}

void VormackExerciseButton::MoveWithMouse()
{
    QPointer<VormackChangeEditor> editor = m_changeParent;
    if (!editor || !m_userHolding)
        return;
    // Up is positive, as the floating copy rises above its row.
    m_holdOffset = m_grabY - editor->PointerY();
    emit changed();
    // Grabbed at 300 with the pointer now at 240, the offset is 60, more than the step of 56, so
    // the exercise goes up one place. An offset of exactly 56 does not move it.
    if (m_holdOffset > VormackChangeEditor::HoldStep) {
        SnapBack();
        // The top row has nowhere to go. Refresh then only rebuilds the rows, and the drag
        // continues on the new one because NewHoldIndex is still set.
        if (m_orderIndex > 0)
            editor->SendToNewOrder(m_orderIndex, m_orderIndex - 1);
        else
            editor->Refresh();
    } else if (m_holdOffset < -VormackChangeEditor::HoldStep) {
        SnapBack();
        if (m_orderIndex < editor->CurrentExercisesCount() - 1)
            editor->SendToNewOrder(m_orderIndex, m_orderIndex + 1);
        else
            editor->Refresh();
    }
}
