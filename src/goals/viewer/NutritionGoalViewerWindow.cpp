/*
 * Keeps one row object per stored nutrition goal and builds the whole set anew when the relay
 * signals, the manager loses a goal, or the unsuppress callback comes after the start. Refresh is
 * the common path: it drops the rows, then DoRefresh settles a pending replacement of goals before
 * it reads, sorts and wraps what the manager holds. Replacing goals takes two steps:
 * CompletelyResetGoals only notes which goals are to go, and a later refresh deletes them.
 */
#include "goals/viewer/NutritionGoalViewerWindow.h"

#include "goals/editor/NutritionGoalEditor.h"
#include "goals/viewer/NutritionGoalEditButton.h"
#include "model/diary/NutritionGoalManager.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"

#include <algorithm>

void NutritionGoalViewerWindow::Awake()
{
    UIState::Awake();
    connect(&GoalListRelay::Instance(), &GoalListRelay::refreshNeeded, this, &NutritionGoalViewerWindow::Refresh);
}

void NutritionGoalViewerWindow::Start()
{
    UIState::Start();
    m_started = true;
    Refresh();
    connect(NutritionGoalManager::Instance, &SaveableManagerBase::itemRemoved, this,
            &NutritionGoalViewerWindow::Refresh);
}

void NutritionGoalViewerWindow::OnUnsupressed()
{
    // Until Start has run there is nothing to renew, as Start does the first refresh itself.
    UIState::OnUnsupressed();
    if (m_started)
        Refresh();
}

void NutritionGoalViewerWindow::ClearRows()
{
    if (m_rows.isEmpty())
        return;
    // The views let go of their rows first: a row that went before its view would leave it drawing nothing.
    const QList<NutritionGoalEditButton*> rows = std::exchange(m_rows, {});
    // The member is already empty here, so a view that reads the list during this signal counts no
    // rows. The deferred deletion below also lets a row whose own call led to the refresh finish
    // that call.
    emit rowsChanged();
    for (NutritionGoalEditButton* row : rows)
        row->deleteLater();
}

void NutritionGoalViewerWindow::Refresh()
{
    ClearRows();
    DoRefresh();
}

Routine NutritionGoalViewerWindow::DoRefresh()
{
    // A call that comes while another run waits for its frames ends here. Nothing is lost: the
    // waiting run reads the manager only after its waits.
    if (m_refreshing)
        co_return;
    m_refreshing = true;
    NutritionGoalManager* const goals = NutritionGoalManager::Instance;
    if (!m_pendingDelete.empty()) {
        // The list is taken out whether or not it is used. With three goals pending and one added
        // by the wizard, 4 > 3 deletes the three; had the wizard been left, 3 > 3 fails and all of
        // them stay.
        const std::vector<NutritionGoalPtr> pending = std::exchange(m_pendingDelete, {});
        // Only once the wizard has added a goal may the old ones go: a user is never left without one.
        if (goals->Count() > int(pending.size())) {
            for (const NutritionGoalPtr& goal : pending)
                goals->DeleteObject(goal);
            LocalUser::Instance->SetNutritionGoalForToday();
        }
        co_await NextFrame();
        co_await NextFrame();
        co_await NextFrame();
    }
    m_allGoals = goals->GetAll();
    // A stable sort keeps goals of the same name in the manager's order.
    std::stable_sort(m_allGoals.begin(), m_allGoals.end(), [](const NutritionGoalPtr& a, const NutritionGoalPtr& b) {
        return QString::localeAwareCompare(a->DisplayName(), b->DisplayName()) < 0;
    });
    ClearRows();
    for (const NutritionGoalPtr& goal : m_allGoals) {
        auto* row = new NutritionGoalEditButton(this, this);
        row->Setup(goal);
        m_rows.append(row);
    }
    emit rowsChanged();
    if (m_userMightNeedInformation) {
        m_userMightNeedInformation = false;
        if (LocalUser::Instance->Virgin())
            Manager()->ShowMessage("These are your nutrition goals.\nYou can tap to edit the values.\nWhen you are "
                                   "ready tap \"Grid\" at the bottom to get started!",
                                   "Okay", "Information");
    }
    m_refreshing = false;
}

QQmlListProperty<NutritionGoalEditButton> NutritionGoalViewerWindow::RowList()
{
    using List = QQmlListProperty<NutritionGoalEditButton>;
    const auto count = [](List* list) { return static_cast<NutritionGoalViewerWindow*>(list->object)->m_rows.size(); };
    const auto at = [](List* list, qsizetype index) {
        return static_cast<NutritionGoalViewerWindow*>(list->object)->m_rows.value(index);
    };
    // With only a count and an accessor the list is read-only to QML; an index out of range gives
    // null.
    return {this, nullptr, count, at};
}

void NutritionGoalViewerWindow::AddNewGoal()
{
    const auto goal = std::make_shared<NutritionGoal>();
    NutritionGoalManager::Instance->AddObject(goal);
    goal->Register();
    Refresh();
    EditGoal(goal, true);
}

void NutritionGoalViewerWindow::EditGoal(const NutritionGoalPtr& goal, bool newGoal)
{
    if (NutritionGoalEditor* editor = Manager()->Push<NutritionGoalEditor>())
        editor->Initialize(goal, newGoal);
    else
        Log::Error(Log::Ui, "Error instantiating editor.");
}

void NutritionGoalViewerWindow::ResetGoals()
{
    Manager()->ShowThreeChoiceDialog("Would you like to reset your goals or add new ones?",
                                     {this, &NutritionGoalViewerWindow::CompletelyResetGoals}, "Cancel", "Reset Goals",
                                     "Add New Goals", "Change Goals?");
}

void NutritionGoalViewerWindow::CompletelyResetGoals(int response)
{
    if (response != Popup::Yes && response != Popup::Third)
        return;
    // Goals noted by an earlier reset must not be deleted when the user now chooses to add.
    m_pendingDelete.clear();
    if (response == Popup::Yes)
        m_pendingDelete = NutritionGoalManager::Instance->GetAll();
    m_userMightNeedInformation = true;
    Manager()->Push("AccountWizard");
}
