#pragma once

#include "model/exercise/ExerciseInstance.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class SetRecorder;
class VormackGrid;

/// One row of the running session: a performed exercise with its goal, its calorie estimate and either a strip of
/// sets or the three cardio values, and the decision when it counts as done.
class ExerciseButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(QString goalText READ GoalText NOTIFY changed)
    Q_PROPERTY(QString caloriesText READ CaloriesText NOTIFY changed)
    Q_PROPERTY(QString icon READ Icon NOTIFY changed)
    Q_PROPERTY(bool cardio READ Cardio NOTIFY changed)
    Q_PROPERTY(bool complete READ ExerciseComplete NOTIFY changed)
    Q_PROPERTY(bool goalsAllMet READ GoalsAllMet NOTIFY changed)
    Q_PROPERTY(bool skipped READ Skipped NOTIFY changed)
    Q_PROPERTY(bool skipEnabled READ SkipEnabled NOTIFY changed)
    Q_PROPERTY(bool addToPlanShown READ AddToPlanShown NOTIFY changed)
    Q_PROPERTY(QString minutesText READ MinutesText NOTIFY changed)
    Q_PROPERTY(QString distanceText READ DistanceText NOTIFY changed)
    Q_PROPERTY(QString intensityText READ IntensityText NOTIFY changed)
    Q_PROPERTY(bool minutesMet READ MinutesMet NOTIFY changed)
    Q_PROPERTY(bool distanceMet READ DistanceMet NOTIFY changed)
    Q_PROPERTY(bool intensityMet READ IntensityMet NOTIFY changed)
    Q_PROPERTY(QString setsSummary READ SetsSummary NOTIFY changed)
    Q_PROPERTY(bool allSetsReached READ AllSetsReached NOTIFY changed)
    Q_PROPERTY(int focusedSet READ FocusedSet NOTIFY changed)
    Q_PROPERTY(QVariantList setRecorders READ SetRecorderObjects NOTIFY changed)
public:
    explicit ExerciseButton(VormackGrid* parent);
    ~ExerciseButton() override;

    void Load(const ExerciseInstancePtr& ex, bool activatePlus);
    /// Rebuilds the set strip and the texts from the records.
    void UpdateGoalsText();
    /// Works out completion and what the skip control allows, as the records stand now.
    void Evaluate();

    const ExerciseInstancePtr& MyInstance() const { return m_instance; }
    /// The plan entry the row reads its goals from; null once it is gone.
    ExerciseBlueprintPtr Blueprint() const;
    int GoalSets() const;
    int GoalReps() const;
    float GoalWeight() const;
    float GoalDistance() const;
    float GoalMinutes() const;
    float GoalIntensity() const;
    float GoalIncrement() const;

    bool ExerciseComplete() const { return m_exerciseComplete; }
    bool GoalsAllMet() const { return m_goalsAllMet; }
    bool IsComplete() const { return m_exerciseComplete && !Skipped(); }
    float PercentageComplete() const;
    const std::vector<SetRecorder*>& SetRecorders() const { return m_setRecorders; }
    VormackGrid* Grid() const { return m_parent; }

    Q_INVOKABLE void TappedSetsRepsComplete();
    Q_INVOKABLE void TappedCardioComplete();
    Q_INVOKABLE void TappedCardioInput(const QString& cardioType);
    Q_INVOKABLE void ToggleSkip();
    Q_INVOKABLE void AddSetToExercise();
    Q_INVOKABLE void AddToVormack();
    Q_INVOKABLE void EditCalories();
    /// The description of the row's library exercise; nothing once the library has lost it.
    Q_INVOKABLE void ShowDescription();
    /// Marks the plan entry of the session's own plan dirty after its goals changed.
    void SaveGoals();
    /// The goal window of the row's plan entry, while the session screen is on top; nothing once the entry is gone.
    Q_INVOKABLE void RecordGoals();
    /// The goal window saved new goals for this row.
    bool GoalChanged = false;
    /// Lets the recorded sets and the first unrecorded one take taps.
    void RebuildSetRecorderDisplay();
    /// The sets summary and the set the strip keeps in view.
    void RepositionSetRecorderDisplay();

    QString Name() const;
    QString GoalText() const { return m_goalText; }
    QString CaloriesText() const;
    QString Icon() const;
    bool Cardio() const { return m_instance && m_instance->IsCardio(); }
    bool Skipped() const { return m_instance && m_instance->Skipped(); }
    bool SkipEnabled() const { return m_skipEnabled; }
    bool AddToPlanShown() const { return m_addToPlanShown; }
    QString MinutesText() const;
    QString DistanceText() const;
    QString IntensityText() const;
    bool MinutesMet() const;
    bool DistanceMet() const;
    bool IntensityMet() const;
    QString SetsSummary() const { return m_setsSummary; }
    bool AllSetsReached() const { return m_allSetsReached; }
    int FocusedSet() const { return m_focusedSet; }
    QVariantList SetRecorderObjects() const;

signals:
    void changed();

private:
    void UpdateText();
    void KeepSetRecorders(int count);
    void Changed();

    QPointer<VormackGrid> m_parent;
    ExerciseInstancePtr m_instance;
    std::vector<SetRecorder*> m_setRecorders;
    QString m_goalText;
    QString m_setsSummary;
    bool m_exerciseComplete = false;
    bool m_goalsAllMet = false;
    bool m_skipEnabled = true;
    bool m_addToPlanShown = false;
    bool m_allSetsReached = false;
    int m_focusedSet = 0;
};
