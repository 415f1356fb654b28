/*
 * Fills two lists of plans from the exercise database. VormackSelectEditor sorts its plans by name
 * and can also create one, while VormackSelector keeps the database's order. Both throw away and
 * rebuild their rows in Refresh, which runs again whenever the screen is uncovered. A new plan
 * reaches the plan editor through LocalUser's CurrentVormack.
 */
#include "vormack/plans/VormackSelectEditor.h"

#include "base/Log.h"
#include "base/Text.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/user/LocalUser.h"
#include "vormack/navigation/VormackToolbar.h"

namespace {

/// Rows are rebuilt, never updated in place; the old ones go at the end of the frame, as a dialog may still call one.
void ClearRows(QList<VormackSelectionButton*>& rows)
{
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        (*row)->deleteLater();
    rows.clear();
}

QQmlListProperty<VormackSelectionButton> ListOf(QObject* owner, QList<VormackSelectionButton*>* rows)
{
    // The property points at the list and does not copy it, so `rows` has to be a member that
    // lives as long as its owner.
    return {owner, rows};
}

} // namespace

bool VormackSelectEditor::EditionSwitches() const
{
    return LeadsToOtherEditions();
}

void VormackSelectEditor::Awake()
{
    UIState::Awake();
    Log::Error(Log::Model, "LOADING ALL EXERCISES FROM SERVER");
    if (ExerciseDatabase::Instance)
        ExerciseDatabase::Instance->LoadAllFromServer(true);
}

void VormackSelectEditor::OnUnsupressed()
{
    UIState::OnUnsupressed();
    Refresh();
}

void VormackSelectEditor::Refresh()
{
    std::vector<VormackBlueprintPtr> plans =
        ExerciseDatabase::Instance ? ExerciseDatabase::Instance->Vormacks() : std::vector<VormackBlueprintPtr>{};
    // Comes before the emptiness test and the sort: a list of nothing but nulls counts as no
    // plans, and the comparison below reads the name of each plan.
    std::erase(plans, nullptr);
    m_noVormackMessage = plans.empty();
    ClearRows(m_rows);
    // Sorts a local copy, so the database's order is unaffected. Plans that compare equal stay in
    // the order they came in.
    std::ranges::stable_sort(plans, [](const VormackBlueprintPtr& left, const VormackBlueprintPtr& right) {
        return CompareText(left->Name(), right->Name()) < 0;
    });
    for (const VormackBlueprintPtr& plan : plans) {
        // Passes itself as the list to which the row hands the start, where VormackSelector passes
        // null.
        auto* row = new VormackSelectionButton(this, this);
        row->SetVormack(plan);
        m_rows.append(row);
    }
    emit changed();
}

void VormackSelectEditor::AddRoutine()
{
    if (VormackToolbar::Instance)
        VormackToolbar::Instance->PushRoutinePicker();
}

void VormackSelectEditor::AddCustomVormack()
{
    if (VormackToolbar::Instance)
        VormackToolbar::Instance->PushStringPopup("Enter Vormack Name", "Vormack Name",
                                                  {this, [this](QString name) { CreateVormack(name); }});
}

void VormackSelectEditor::CreateVormack(const QString& name)
{
    // Both are tested before anything is made, so that no plan is stored when its editor could not
    // be opened.
    if (!ExerciseDatabase::Instance || !VormackToolbar::Instance)
        return;
    auto plan = std::make_shared<VormackBlueprint>();
    plan->SetName(name);
    // On disk at once, so that a plan made offline is there after a restart.
    plan->SetDirty(true);
    ExerciseDatabase::Instance->AddVormack(plan);
    // Must be set before the push, as the plan editor takes its plan from here when it starts and
    // gives up without one.
    if (LocalUser::Instance)
        LocalUser::Instance->CurrentVormack = plan;
    VormackToolbar::Instance->PushVormackChanger();
}

void VormackSelectEditor::StartVormack()
{
    if (VormackToolbar::Instance)
        VormackToolbar::Instance->PushVormackGrid();
}

QQmlListProperty<VormackSelectionButton> VormackSelectEditor::RowList()
{
    return ListOf(this, &m_rows);
}

void VormackSelector::OnUnsupressed()
{
    UIState::OnUnsupressed();
    Refresh();
}

void VormackSelector::Refresh()
{
    // Done even when there is no database, so that the list ends up empty and does not keep old
    // rows.
    ClearRows(m_vormacks);
    if (ExerciseDatabase::Instance) {
        for (const VormackBlueprintPtr& plan : ExerciseDatabase::Instance->Vormacks()) {
            if (!plan)
                continue;
            // Without a plan list to hand the start to, a row opens the session itself.
            auto* row = new VormackSelectionButton(nullptr, this);
            row->SetVormack(plan);
            m_vormacks.append(row);
        }
    }
    // Sent when the list is complete, since bindings to it read it again on this signal.
    emit changed();
}

QQmlListProperty<VormackSelectionButton> VormackSelector::RowList()
{
    return ListOf(this, &m_vormacks);
}
