#pragma once

#include "ui/stack/UIState.h"
#include "vormack/picker/ExerciseReceiver.h"
#include "vormack/plans/VormackExerciseButton.h"

/// Changes one plan: its name, which exercises it holds and their order. The order is stored as it changes; the name,
/// the exercises added and those removed only when the plan is saved, and leaving without saving undoes the order.
class VormackChangeEditor : public UIState, public ExerciseReceiver {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString vormackNameText READ VormackNameText NOTIFY changed)
    Q_PROPERTY(QQmlListProperty<VormackExerciseButton> rows READ RowList NOTIFY changed)
    Q_PROPERTY(int rowCount READ RowCount NOTIFY changed)
    Q_PROPERTY(bool holding READ IsHolding NOTIFY changed)
public:
    /// How far a dragged row goes up or down before its exercise changes places, in layout units.
    static constexpr qreal HoldStep = 56;

    VormackBlueprintPtr MyVormack;
    QString CurrentName;
    /// The list position of the row being dragged; -1 for none.
    int NewHoldIndex = -1;
    std::vector<ExerciseBlueprintPtr> OldExercises;
    std::vector<int> OldExerciseOrderIndexes;
    std::vector<ExerciseBlueprintPtr> CurrentExercises;
    std::vector<ExerciseBlueprintPtr> RemovableExercises;

    const QList<VormackExerciseButton*>& Rows() const { return m_rows; }
    QString VormackNameText() const { return m_nameText; }
    int RowCount() const { return int(m_rows.size()); }
    bool AlreadyPushedExerciseSelect() const { return m_alreadyPushedExerciseSelect; }

    Q_INVOKABLE void AddExercise();
    Q_INVOKABLE void ChangeName();
    void SetNewName(const QString& text);
    Q_INVOKABLE void SaveChanges();
    Q_INVOKABLE void BackToSelection();
    void GoToSelect(int answer);
    void AddToCurrentExercises(const ExerciseBlueprintPtr& blueprint) override;
    void RemoveFromCurrentExercises(const ExerciseBlueprintPtr& blueprint);
    void SendToStartOrEnd(int position, bool toStart);
    void SendToNewOrder(int position, int target);
    int CurrentExercisesCount() const { return int(CurrentExercises.size()); }
    Q_INVOKABLE void Refresh();
    /// Numbers the exercises 0, 1, 2 ... in the order shown, and stores each index that changed.
    void SaveNewExerciseOrder();

    // The pointer over the rows, from the view: the rows read it while they are held. `y` is in the window.
    Q_INVOKABLE void PointerPressed(int row, qreal y);
    Q_INVOKABLE void PointerMoved(qreal y);
    Q_INVOKABLE void PointerReleased();
    /// The list took the pointer to scroll: no tap, and no drag.
    Q_INVOKABLE void PointerCancelled();
    bool PointerDown() const { return m_pointerDown; }
    bool PointerWasCancelled() const { return m_pointerCancelled; }
    qreal PointerY() const { return m_pointerY; }
    bool IsHolding() const;

    bool HandleBackKey() override;
    /// Undoes the order, deletes the entries that were added and never saved, and goes back to the plan list.
    void LeaveWithoutSaving();

protected:
    void Start() override;
    void OnUnsupressed() override;

private:
    QQmlListProperty<VormackExerciseButton> RowList();
    Routine HoldForSave();

    QList<VormackExerciseButton*> m_rows;
    QString m_nameText;
    bool m_alreadyPushedExerciseSelect = false;
    /// The user was told that the only plan needs an exercise.
    bool m_emptyPlanWarned = false;
    bool m_pointerDown = false;
    bool m_pointerCancelled = false;
    qreal m_pointerY = 0;
};
