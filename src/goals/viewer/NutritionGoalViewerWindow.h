#pragma once

#include "model/diary/NutritionGoal.h"
#include "ui/stack/UIState.h"

class NutritionGoalEditButton;

/// Tells every goal list that a row's weekdays changed, which may move the conflicts of the other rows.
class GoalListRelay : public QObject {
    Q_OBJECT
public:
    static GoalListRelay& Instance()
    {
        static GoalListRelay relay;
        return relay;
    }

signals:
    void refreshNeeded();
};

/// The user's nutrition goals, a row each and ordered by name, where goals are added, scheduled, edited, deleted or
/// replaced through the profile wizard.
class NutritionGoalViewerWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QQmlListProperty<NutritionGoalEditButton> rows READ RowList NOTIFY rowsChanged)
public:
    const QList<NutritionGoalEditButton*>& Rows() const { return m_rows; }
    /// The goals of the last rebuild, in the order shown.
    const std::vector<NutritionGoalPtr>& AllGoals() const { return m_allGoals; }
    const std::vector<NutritionGoalPtr>& PendingDelete() const { return m_pendingDelete; }

    /// Drops the rows and builds them again from the goal manager.
    void Refresh();
    /// Adds a goal of the defaults and opens it in the editor.
    Q_INVOKABLE void AddNewGoal();
    /// Asks whether to replace the goals or add to them; both run the profile wizard.
    Q_INVOKABLE void ResetGoals();
    void CompletelyResetGoals(int response);
    /// Opens the editor on a goal; a new goal is deleted when it is left unsaved.
    void EditGoal(const NutritionGoalPtr& goal, bool newGoal);

signals:
    void rowsChanged();

protected:
    void Awake() override;
    void Start() override;
    void OnUnsupressed() override;

private:
    Routine DoRefresh();
    void ClearRows();
    QQmlListProperty<NutritionGoalEditButton> RowList();

    QList<NutritionGoalEditButton*> m_rows;
    std::vector<NutritionGoalPtr> m_allGoals;
    std::vector<NutritionGoalPtr> m_pendingDelete;
    bool m_userMightNeedInformation = false;
    bool m_refreshing = false;
    bool m_started = false;
};
