#pragma once

#include "engine/Routine.h"
#include "model/exercise/ExerciseLog.h"
#include "ui/stack/UIState.h"

class ExerciseButton;

/// The running exercise session: one row a performed exercise of the plan, the progress, and the end that stores the
/// calories and raises the goals the user met.
class VormackGrid : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList rows READ RowObjects NOTIFY changed)
    Q_PROPERTY(QString planName READ PlanName NOTIFY changed)
    Q_PROPERTY(float progress READ Progress NOTIFY changed)
    Q_PROPERTY(QString progressText READ ProgressText NOTIFY changed)
    Q_PROPERTY(bool completionShown READ CompletionPanelShown NOTIFY changed)
    Q_PROPERTY(bool endPanelShown READ EndPanelShown NOTIFY changed)
    Q_PROPERTY(bool settingUp READ SettingUp NOTIFY changed)
    Q_PROPERTY(bool switchesShown READ SwitchesShown CONSTANT)
public:
    VormackGrid();
    ~VormackGrid() override;

    /// Shows the active session, or sets up a new one from the current plan.
    Q_INVOKABLE void RefreshVormack();
    /// Opens the exercise picker, which adds to the running session.
    Q_INVOKABLE void AddExercise();
    /// Offers to put the exercises added during the session into its plan.
    Q_INVOKABLE void SaveVormackBlueprint();
    void SaveSingleExerciseBlueprintToVormack(const QString& exBlueID);
    /// Ends the session, asking first unless every row is complete.
    Q_INVOKABLE void EndVormack();
    void CompleteVormack();
    /// The completion check, a frame later.
    void CheckAllExercisesComplete();
    void ClearButtons();
    Q_INVOKABLE void HideCompletionPanel();

    /// Refreshes the progress display, and tells whether every row is complete.
    bool ExercisesComplete();
    bool AllExercisesCompletedOrSkipped() const;
    /// Raises the goals of one plan entry whose performed exercise met them.
    static void CheckBlueprintForIncrement(const ExerciseBlueprintPtr& exBlue, const ExerciseInstancePtr& exInst);

    const std::vector<ExerciseButton*>& Buttons() const { return m_buttons; }
    const ExerciseLogPtr& ShownLog() const { return m_ExerciseLog; }
    QVariantList RowObjects() const;
    const QString& PlanName() const { return m_planName; }
    float Progress() const { return m_progress; }
    QString ProgressText() const;
    bool CompletionPanelShown() const { return m_completionPanel; }
    bool CompletionShown() const { return m_completionShown; }
    bool EndPanelShown() const { return m_endPanel; }
    bool SettingUp() const { return m_isSettingUp; }
    bool SwitchesShown() const;

    /// How long an online set-up waits for one registration before it saves the record for a later upload.
    static constexpr double RegistrationSeconds = 20;

protected:
    void Awake() override;
    void Start() override;
    void OnUnsupressed() override;
    void OnSupression() override;

private:
    void InstantiateExeciseLog();
    void InstantiateVormackBlueprint();
    Routine HoldForRegistration();
    void SetUpButtonsByExerciseInstance();
    void SetUpIndividualExerciseButton(const ExerciseInstancePtr& instance);
    Routine WaitOnCheckCompletion();
    Routine RebuildNextFrame();
    void EndResponse(int val);
    void SaveVormackResponse(int val);
    /// The plan the shown session was started from; null once it is deleted.
    VormackBlueprintPtr SessionPlan() const;
    void SetPlanName(const QString& name);

    std::vector<ExerciseButton*> m_buttons;
    ExerciseLogPtr m_ExerciseLog;
    QString m_planName;
    float m_progress = 0;
    bool m_completionShown = false;
    bool m_completionPanel = false;
    bool m_endPanel = false;
    Routine m_settingUp;
    bool m_isSettingUp = false;
};
