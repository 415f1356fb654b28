#pragma once

#include "model/exercise/ExerciseInstance.h"
#include "ui/stack/UIState.h"

#include <QPointer>
#include <QUrl>

class EditExerciseInstancePopup;

/// One set of the editor: its repetitions, and a tap that asks for them anew.
class RepButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int repAmount READ RepAmount CONSTANT)
    Q_PROPERTY(int repNumber READ RepNumber CONSTANT)
public:
    explicit RepButton(EditExerciseInstancePopup* popup);

    void ButtonSetup(int repAmount, int repNum);
    /// Asks for this set's repetitions in the number dialog.
    Q_INVOKABLE void ActiveNumericPopup();

    int RepAmount() const { return m_repAmount; }
    /// From 0.
    int RepNumber() const { return m_repNumber; }

private:
    QPointer<EditExerciseInstancePopup> m_popupParent;
    int m_repAmount = 0;
    int m_repNumber = 0;
};

/// Corrects one performed exercise of a past session: minutes, intensity and distance of a cardio exercise, or the sets
/// with their repetitions and the weight of any other. Nothing reaches the record before `Save`.
class EditExerciseInstancePopup : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(QUrl icon READ Icon NOTIFY changed)
    Q_PROPERTY(bool cardio READ IsCardio NOTIFY changed)
    Q_PROPERTY(bool weightShown READ WeightShown NOTIFY changed)
    Q_PROPERTY(QString distanceUnit READ DistanceUnit NOTIFY changed)
    Q_PROPERTY(QString timeText READ TimeText NOTIFY changed)
    Q_PROPERTY(QString intensityText READ IntensityText NOTIFY changed)
    Q_PROPERTY(QString distanceText READ DistanceText NOTIFY changed)
    Q_PROPERTY(QString setsText READ SetsText NOTIFY changed)
    Q_PROPERTY(QString repsText READ RepsText NOTIFY changed)
    Q_PROPERTY(QString weightText READ WeightText NOTIFY changed)
    Q_PROPERTY(QVariantList repButtons READ RepButtonObjects NOTIFY changed)
    Q_PROPERTY(int scrollResets READ ScrollResets NOTIFY changed)
public:
    static constexpr int MaxSets = 50;

    ~EditExerciseInstancePopup() override;

    /// Loads the performed exercise; without one the popup closes.
    void FrameSetup(const ExerciseInstancePtr& myExercise);

    Q_INVOKABLE void Increase(const QString& addType) { ChangeValue(addType, 1); }
    Q_INVOKABLE void Decrease(const QString& decreaseType) { ChangeValue(decreaseType, -1); }
    void ChangeValue(const QString& type, int amount);
    void ChangeIndividualRep(int repToChange, int newRepAmount);
    /// Writes the record, marks it as done, and closes.
    Q_INVOKABLE void Save();

    // The fields, as the user edits them.
    Q_INVOKABLE void TimeEdited(const QString& text);
    Q_INVOKABLE void IntensityEdited(const QString& text);
    Q_INVOKABLE void DistanceEdited(const QString& text);
    /// The distance is written out again only here, so that a decimal point being typed stays.
    Q_INVOKABLE void DistanceEditingFinished();
    Q_INVOKABLE void SetsEdited(const QString& text);
    Q_INVOKABLE void RepsEdited(const QString& text);
    Q_INVOKABLE void WeightEdited(const QString& text);

    QString MyExerciseInstanceID;
    float DisplayedTime = 0;
    float DisplayedIntensity = 0;
    /// In the user's unit.
    float DisplayedDistance = 0;
    QStringList DisplayedReps;
    int DisplayedTotalSets = 0;
    /// Pounds, as stored.
    float DisplayedWeight = 0;
    int GoalRep = 0;

    const QString& Name() const { return m_name; }
    const QUrl& Icon() const { return m_icon; }
    bool IsCardio() const { return m_isCardio; }
    bool WeightShown() const { return m_weightShown; }
    QString DistanceUnit() const;
    QString TimeText() const { return m_timeText; }
    QString IntensityText() const { return m_intensityText; }
    QString DistanceText() const { return m_distanceText; }
    QString SetsText() const { return m_setsText; }
    QString RepsText() const { return m_repsText; }
    QString WeightText() const { return m_weightText; }
    const std::vector<RepButton*>& RepButtons() const { return m_RepButtons; }
    QVariantList RepButtonObjects() const;
    /// Counts up each time the strip of sets goes back to its start.
    int ScrollResets() const { return m_scrollResets; }

private:
    void Refresh();
    void SetSetCount(int count);
    void SetAllReps(int reps);
    void ClearRepButtons();

    QString m_name;
    QUrl m_icon;
    bool m_isCardio = false;
    bool m_weightShown = true;
    QString m_timeText;
    QString m_intensityText;
    QString m_distanceText;
    QString m_setsText;
    QString m_repsText;
    QString m_weightText;
    std::vector<RepButton*> m_RepButtons;
    int m_scrollResets = 0;
};
