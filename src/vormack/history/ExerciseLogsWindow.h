#pragma once

#include "model/exercise/ExerciseLog.h"
#include "ui/dialogs/choosers/DropdownMenuSelector.h"
#include "ui/stack/UIState.h"
#include "vormack/history/PerformedExerciseButton.h"

#include <QSet>

/// The completed exercise sessions one at a time, newest first shown: the plan, the date, the calories and a row per
/// performed exercise, with the edits of the date, the weight, the total and the rows, and deletion.
class ExerciseLogsWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasLog READ HasLog NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ CanGoBack NOTIFY changed)
    Q_PROPERTY(bool canGoNext READ CanGoNext NOTIFY changed)
    Q_PROPERTY(bool dateEditable MEMBER m_dateEditable NOTIFY changed)
    Q_PROPERTY(bool ownEdition READ IsOwnEdition CONSTANT)
    Q_PROPERTY(QString logNumberText MEMBER CurrentLogNumberText NOTIFY changed)
    Q_PROPERTY(QString logNameText MEMBER CurrentLogNameText NOTIFY changed)
    Q_PROPERTY(QString logDateText MEMBER CurrentLogDateText NOTIFY changed)
    Q_PROPERTY(QString caloriesText MEMBER CaloriesText NOTIFY changed)
    Q_PROPERTY(QString calorieValueText MEMBER CalorieValueText NOTIFY changed)
    Q_PROPERTY(bool calorieValueShown MEMBER CalorieValueShown NOTIFY changed)
    Q_PROPERTY(QString weightText READ WeightText NOTIFY changed)
    Q_PROPERTY(QString notesText READ NotesText NOTIFY changed)
    Q_PROPERTY(QString selfieText READ SelfieText NOTIFY changed)
    Q_PROPERTY(bool noExercises MEMBER NoExercisesShown NOTIFY changed)
    Q_PROPERTY(PerformedExerciseList* rows READ Rows CONSTANT)
    Q_PROPERTY(DropdownMenuSelector* menu MEMBER OptionsDropDown CONSTANT)
public:
    static constexpr char EditCaloriesOption[] = "Edit Calorie Burned";
    static constexpr char RemoveOption[] = "Remove from Vormack";
    static constexpr char EditGoalOption[] = "Edit Goal";
    static constexpr char TutorialKey[] = "NoExerciseLogsTutorial";

    ExerciseLogsWindow();

    QString CurrentLogNumberText;
    QString CurrentLogNameText;
    QString CurrentLogDateText;
    QString CaloriesText;
    QString CalorieValueText;
    bool CalorieValueShown = false;
    bool NoExercisesShown = true;
    int TotalCalories = 0;
    int TemporaryCalories = 0;
    DropdownMenuSelector* OptionsDropDown = nullptr;

    const std::vector<ExerciseLogPtr>& AllExerciseLogs() const { return m_allExerciseLogs; }
    int CurrentLog() const { return m_currentExLog; }
    /// Null when the index is outside the list.
    ExerciseLogPtr CurrentExerciseLog() const;
    PerformedExerciseList* Rows() const { return m_rows; }

    bool HasLog() const { return CurrentExerciseLog() != nullptr; }
    bool CanGoBack() const { return HasLog() && m_currentExLog > 0; }
    bool CanGoNext() const { return HasLog() && m_currentExLog < int(m_allExerciseLogs.size()) - 1; }
    QString WeightText() const;
    QString NotesText() const;
    QString SelfieText() const;

    /// Shows the session at the index again.
    void Refresh();
    void DisplayCalories();

    Q_INVOKABLE void PreviousLog();
    Q_INVOKABLE void NextLog();
    Q_INVOKABLE void EditDate();
    Q_INVOKABLE void EditWeight();
    Q_INVOKABLE void EditTotalCalories();
    Q_INVOKABLE void EditNote();
    Q_INVOKABLE void EditSelfie();
    /// Asks first; "Yes" deletes the shown session.
    Q_INVOKABLE void ConfirmDeleteExerciseLog();
    void DeleteExerciseLog();
    /// Takes the performed exercise out of the shown session.
    void DeleteExerciseInstanceInLog(const QString& id);
    /// Opens the row's options at the button.
    Q_INVOKABLE void OpenRowOptions(const QString& id, QObject* button);
    void OnSelectedDropdownOption(const QString& text);
    /// The description of the exercise of the row with this performed exercise.
    Q_INVOKABLE void ShowRowDescription(const QString& id) const;
    /// Back to the plans, where a session starts.
    Q_INVOKABLE void ActivateSelect();

protected:
    void Start() override;
    void OnUnsupressed() override;

private:
    /// Takes the completed sessions, dropping running ones and deleting those whose set-up never ended.
    void SetUpAllExerciseLogs();
    void ShowNewest();
    void NoSessionsStep();
    bool NoSessionMessage(const QString& message) const;
    ExerciseInstancePtr SelectedInstance() const;
    void TakeDate(DateTime date);
    void TakeWeight(float value);
    void TakeTotal(int value);
    void TakeRowCalories(int value);

    std::vector<ExerciseLogPtr> m_allExerciseLogs;
    int m_currentExLog = -1;
    bool m_dateEditable = false;
    bool m_started = false;
    PerformedExerciseList* m_rows;
    /// The row whose options are open.
    QString m_selectedOptionDropdown;
    /// The performed exercises whose icon the rows follow.
    QSet<QString> m_iconListeners;
};
