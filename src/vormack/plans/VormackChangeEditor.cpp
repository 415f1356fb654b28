/*
 * Edits a plan through a separate list of its entries. Start copies the entry pointers into
 * CurrentExercises and remembers them with their order indexes. Adding, removing and moving change
 * that list and renumber it, and Refresh rebuilds the rows from it. The entries are shared with
 * the plan, so a new index is on them at once, while the plan's own list changes only in
 * HoldForSave. LeaveWithoutSaving deletes the unsaved additions and puts the remembered indexes
 * back.
 */
#include "vormack/plans/VormackChangeEditor.h"

#include "base/Log.h"
#include "engine/Waits.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/StringPopup.h"
#include "vormack/navigation/VormackToolbar.h"

void VormackChangeEditor::Start()
{
    UIState::Start();
    MyVormack = LocalUser::Instance ? LocalUser::Instance->CurrentVormack : nullptr;
    if (!MyVormack) {
        Log::Error(Log::Ui, "The plan editor opened without a plan");
        return;
    }
    CurrentName = MyVormack->Name();
    bool renumber = false;
    const int last = int(MyVormack->Exercises.size()) - 1;
    for (const ExerciseBlueprintPtr& blueprint : MyVormack->Exercises) {
        if (!blueprint)
            continue;
        CurrentExercises.push_back(blueprint);
        OldExercises.push_back(blueprint);
        OldExerciseOrderIndexes.push_back(blueprint->ExerciseOrderIndex());
        // With four entries the indexes 0 to 3 pass, while -1 or 4 has the whole list renumbered.
        renumber = renumber || blueprint->ExerciseOrderIndex() == -1 || blueprint->ExerciseOrderIndex() > last;
    }
    // Runs before Refresh sorts by index, so the new numbers follow the order in which the plan
    // holds its entries.
    if (renumber)
        SaveNewExerciseOrder();
    Refresh();
}

void VormackChangeEditor::OnUnsupressed()
{
    UIState::OnUnsupressed();
    if (MyVormack)
        Refresh();
}

void VormackChangeEditor::SaveNewExerciseOrder()
{
    int index = 0;
    for (const ExerciseBlueprintPtr& blueprint : CurrentExercises) {
        // Only entries that really move are marked dirty: putting the last of four in third place
        // changes two of them.
        if (blueprint && blueprint->ExerciseOrderIndex() != index) {
            blueprint->SetExerciseOrderIndex(index);
            blueprint->SetDirty(true);
        }
        // Null entries are counted too, so that an index equals the position in CurrentExercises,
        // which the rows pass back to the Send methods.
        ++index;
    }
}

void VormackChangeEditor::Refresh()
{
    Set(m_nameText, CurrentName);
    // An empty list opens the picker by itself, but only once per editor. Otherwise coming back
    // from the picker without a choice would open it again through OnUnsupressed.
    if (CurrentExercises.empty() && !m_alreadyPushedExerciseSelect) {
        m_alreadyPushedExerciseSelect = true;
        AddExercise();
    }
    // This can run inside a method of one of these rows, such as Delete or MoveWithMouse, so they
    // are deleted later and not here. Retire stops their hold routines at once, so that an old row
    // no longer reacts to the pointer.
    for (auto row = m_rows.rbegin(); row != m_rows.rend(); ++row) {
        (*row)->Retire();
        (*row)->deleteLater();
    }
    m_rows.clear();
    // Sorts the list itself and not a copy, as SendToStartOrEnd and SendToNewOrder take positions
    // in it.
    std::ranges::stable_sort(CurrentExercises, [](const ExerciseBlueprintPtr& left, const ExerciseBlueprintPtr& right) {
        // Null entries are skipped below; they sort last so that the others keep their places.
        if (!left || !right)
            return left && !right;
        return left->ExerciseOrderIndex() < right->ExerciseOrderIndex();
    });
    VormackExerciseButton* holding = nullptr;
    for (const ExerciseBlueprintPtr& blueprint : CurrentExercises) {
        if (!blueprint) {
            Log::Error(Log::Ui, "ExerciseBlueprint was null");
            continue;
        }
        auto* row = new VormackExerciseButton(this, MyVormack, blueprint, this);
        m_rows.append(row);
        // A drag is under way when NewHoldIndex is set; the new row with that index now shows the
        // dragged exercise.
        if (NewHoldIndex != -1 && NewHoldIndex == row->ExerciseOrderIndex())
            holding = row;
    }
    // A second pass, because the last row, which has no divider, is known only when all of them
    // exist.
    for (VormackExerciseButton* row : m_rows)
        row->UpdateDisplay(row == m_rows.last());
    // The old row's routine ended with Retire, so the new row has to start its own or the drag
    // would stop after one step.
    if (holding)
        holding->AlreadyHoldingChange();
    emit changed();
}

void VormackChangeEditor::AddExercise()
{
    if (VormackToolbar::Instance)
        VormackToolbar::Instance->PushExerciseSelector(this);
}

void VormackChangeEditor::ChangeName()
{
    if (!VormackToolbar::Instance)
        return;
    VormackToolbar::Instance->PushStringPopup({}, "Vormack Name", {this, [this](QString text) { SetNewName(text); }},
                                              CurrentName);
}

void VormackChangeEditor::SetNewName(const QString& text)
{
    CurrentName = text;
    // Shown at once when the dialog has gone already; otherwise when the editor is uncovered.
    if (!Supressed())
        Set(m_nameText, CurrentName);
}

void VormackChangeEditor::SaveChanges()
{
    if (!MyVormack || !VormackToolbar::Instance)
        return;
    // The editor stays open after this message and the plan is left untouched.
    if (CurrentExercises.empty()) {
        VormackToolbar::Instance->ShowMessage(
            "Sorry, but you'll need to add at least one Exercise before you can save your Vormack!", "OK",
            "Save Vormack");
        return;
    }
    HoldForSave();
}

Routine VormackChangeEditor::HoldForSave()
{
    const VormackBlueprintPtr plan = MyVormack;
    plan->SetName(CurrentName);
    // Emptied and refilled from CurrentExercises below, which brings over the new order along with
    // the additions and removals, and drops null entries.
    plan->Exercises.clear();
    for (const ExerciseBlueprintPtr& removed : RemovableExercises) {
        if (removed)
            plan->RemoveExerciseByIDOnly(removed->UniqueID());
    }
    RemovableExercises.clear();
    for (const ExerciseBlueprintPtr& blueprint : CurrentExercises) {
        if (blueprint)
            plan->Exercises.push_back(blueprint);
    }
    plan->SaveAllBlueprintIDs();
    // What was saved is now what the editor opened with: leaving afterwards keeps it.
    OldExercises = CurrentExercises;
    // Runs parallel to OldExercises, with -1 for a null entry: LeaveWithoutSaving pairs the two
    // lists by position.
    OldExerciseOrderIndexes.clear();
    for (const ExerciseBlueprintPtr& blueprint : OldExercises)
        OldExerciseOrderIndexes.push_back(blueprint ? blueprint->ExerciseOrderIndex() : -1);
    // The plan is complete before this wait; only the message comes after it.
    co_await NextFrameSoon();
    if (VormackToolbar::Instance)
        VormackToolbar::Instance->ShowMessage("Your vormack has been saved!", "OK", plan->Name(),
                                              {this, &VormackChangeEditor::GoToSelect});
}

void VormackChangeEditor::GoToSelect(int /*answer*/)
{
    if (VormackToolbar::Instance)
        VormackToolbar::Instance->PopToDefault();
}

bool VormackChangeEditor::HandleBackKey()
{
    // Once warned, the back key leaves all the same, so that it never holds the user on the only, empty plan.
    if (m_emptyPlanWarned)
        LeaveWithoutSaving();
    else
        BackToSelection();
    return true;
}

void VormackChangeEditor::BackToSelection()
{
    VormackToolbar* bar = VormackToolbar::Instance;
    if (!bar)
        return;
    const std::vector<VormackBlueprintPtr> plans =
        ExerciseDatabase::Instance ? ExerciseDatabase::Instance->Vormacks() : std::vector<VormackBlueprintPtr>{};
    // Looks at the stored plan and not at CurrentExercises, so exercises that were added but not
    // saved do not count.
    if (plans.size() == 1 && plans.front() && plans.front()->Exercises.empty()) {
        m_emptyPlanWarned = true;
        bar->ShowMessage(
            "Sorry, but you'll need to add and save at least one Exercise before you can start your Vormack selection!",
            "OK", "Add Exercises");
        return;
    }
    LeaveWithoutSaving();
}

void VormackChangeEditor::LeaveWithoutSaving()
{
    VormackToolbar* bar = VormackToolbar::Instance;
    if (!bar)
        return;
    if (MyVormack) {
        // The IDs that the plan holds tell saved entries from new ones. With A and B saved and A,
        // B and C in the editor, only C is deleted. An entry removed in the editor but not saved
        // is still in the plan and needs nothing here.
        const QStringList saved = MyVormack->ExerciseIDs();
        for (const ExerciseBlueprintPtr& blueprint : CurrentExercises) {
            if (!blueprint || saved.contains(blueprint->UniqueID()))
                continue;
            Log::Error(Log::Model, "Deleting Exercise Blueprint with ID: " + blueprint->UniqueID());
            if (ExerciseDatabase::Instance && ExerciseDatabase::Instance->GetBlueprint(blueprint->UniqueID()))
                ExerciseDatabase::Instance->DeleteObject(blueprint);
            else
                blueprint->Delete();
        }
    }
    // Goes over the remembered entries, so those removed in the meantime are covered too. Removing
    // A from A, B, C gave B index 0 and C index 1; this returns them to 1 and 2.
    for (size_t index = 0; index < OldExercises.size() && index < OldExerciseOrderIndexes.size(); ++index) {
        if (const ExerciseBlueprintPtr& blueprint = OldExercises[index]) {
            blueprint->SetExerciseOrderIndex(OldExerciseOrderIndexes[index]);
            blueprint->SetDirty(true);
        }
    }
    bar->PopToDefault();
}

void VormackChangeEditor::AddToCurrentExercises(const ExerciseBlueprintPtr& blueprint)
{
    if (!blueprint)
        return;
    CurrentExercises.push_back(blueprint);
    // No Refresh here: the rows are rebuilt by OnUnsupressed when the picker no longer covers the
    // editor.
    SaveNewExerciseOrder();
}

void VormackChangeEditor::RemoveFromCurrentExercises(const ExerciseBlueprintPtr& blueprint)
{
    if (!blueprint)
        return;
    const auto found = std::ranges::find_if(CurrentExercises, [&](const ExerciseBlueprintPtr& held) {
        return held && held->DisplayName() == blueprint->DisplayName() && held->UniqueID() == blueprint->UniqueID();
    });
    if (found == CurrentExercises.end())
        return;
    // Has to come before the erase, which makes the iterator invalid. The plan itself loses the
    // entry only in HoldForSave.
    RemovableExercises.push_back(*found);
    CurrentExercises.erase(found);
    SaveNewExerciseOrder();
}

void VormackChangeEditor::SendToStartOrEnd(int position, bool toStart)
{
    if (position < 0 || position >= CurrentExercisesCount())
        return;
    // A copy of the pointer, which keeps the entry alive while it is out of the list.
    const ExerciseBlueprintPtr moved = CurrentExercises[size_t(position)];
    CurrentExercises.erase(CurrentExercises.begin() + position);
    if (toStart)
        CurrentExercises.insert(CurrentExercises.begin(), moved);
    else
        CurrentExercises.push_back(moved);
    SaveNewExerciseOrder();
    Refresh();
}

void VormackChangeEditor::SendToNewOrder(int position, int target)
{
    if (position < 0 || position >= CurrentExercisesCount() || target < 0)
        return;
    const ExerciseBlueprintPtr moved = CurrentExercises[size_t(position)];
    CurrentExercises.erase(CurrentExercises.begin() + position);
    // The target counts places after the erase. Moving position 1 to 2 in A, B, C, D leaves A, C,
    // D and inserts B before D. For target 3 the three left are not enough, so B goes to the end,
    // and the target is set to that last place.
    if (target < CurrentExercisesCount()) {
        CurrentExercises.insert(CurrentExercises.begin() + target, moved);
    } else {
        CurrentExercises.push_back(moved);
        target = CurrentExercisesCount() - 1;
    }
    // Set before Refresh, which looks for the row with this index to carry the drag on.
    NewHoldIndex = target;
    SaveNewExerciseOrder();
    Refresh();
}

void VormackChangeEditor::PointerPressed(int row, qreal y)
{
    m_pointerDown = true;
    // Without this a press that ended in scrolling would also silence the next tap.
    m_pointerCancelled = false;
    m_pointerY = y;
    if (row >= 0 && row < m_rows.size())
        m_rows[row]->OrderChangeHold();
}

void VormackChangeEditor::PointerMoved(qreal y)
{
    m_pointerY = y;
}

void VormackChangeEditor::PointerReleased()
{
    m_pointerDown = false;
}

void VormackChangeEditor::PointerCancelled()
{
    // Lets the row's routine, which ends once the pointer is no longer down, tell scrolling from a
    // tap and leave out its dialog.
    m_pointerCancelled = true;
    m_pointerDown = false;
}

bool VormackChangeEditor::IsHolding() const
{
    return std::ranges::any_of(m_rows, &VormackExerciseButton::UserHolding);
}

QQmlListProperty<VormackExerciseButton> VormackChangeEditor::RowList()
{
    return {this, &m_rows};
}
