#pragma once

#include "model/exercise/ExerciseBlueprint.h"
#include "ui/dialogs/numbers/InlineNumericUpDown.h"
#include "ui/stack/UIState.h"

#include <QPointer>
#include <QUrl>

class ExerciseButton;

/// Edits the goals of one plan entry (sets, reps and weight; sets and reps; or minutes, distance and intensity) and
/// how they grow after a session that met them all, with a calculator of the plates that make a barbell's weight.
class ExerciseGoalWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QUrl icon READ Icon NOTIFY changed)
    Q_PROPERTY(bool cardio READ IsCardio NOTIFY changed)
    Q_PROPERTY(bool bodyWeight READ IsBodyWeight NOTIFY changed)
    Q_PROPERTY(bool usesCalculator READ UsesCalculator NOTIFY changed)
    Q_PROPERTY(InlineNumericUpDown* mainSets MEMBER MainSets CONSTANT)
    Q_PROPERTY(InlineNumericUpDown* mainReps MEMBER MainReps CONSTANT)
    Q_PROPERTY(InlineNumericUpDown* mainWeight MEMBER MainWeight CONSTANT)
    Q_PROPERTY(InlineNumericUpDown* cardioMinutes MEMBER CardioMinutes CONSTANT)
    Q_PROPERTY(InlineNumericUpDown* cardioDistance MEMBER CardioDistance CONSTANT)
    Q_PROPERTY(InlineNumericUpDown* cardioIntensity MEMBER CardioIntensity CONSTANT)
    Q_PROPERTY(QString weightLabel READ WeightLabel NOTIFY changed)
    Q_PROPERTY(QString distanceLabel READ DistanceLabel NOTIFY changed)
    Q_PROPERTY(bool incrementShown READ IncrementShown NOTIFY changed)
    Q_PROPERTY(QString incrementName READ IncrementName NOTIFY changed)
    Q_PROPERTY(QString incrementUnitText READ IncrementUnitText NOTIFY changed)
    Q_PROPERTY(bool calculatorOpen READ CalculatorOpen NOTIFY changed)
    Q_PROPERTY(bool metric READ Metric NOTIFY changed)
    Q_PROPERTY(QString barbellText READ BarbellText NOTIFY changed)
    Q_PROPERTY(QString calculatorWeightText READ CalculatorWeightText NOTIFY changed)
    Q_PROPERTY(bool undoShown READ UndoShown NOTIFY changed)
    Q_PROPERTY(QVariantList plateSlots READ PlateSlots NOTIFY changed)
    Q_PROPERTY(QVariantList plateButtons READ PlateButtons NOTIFY changed)
public:
    /// The pictures of the plate classes, largest first, then the one of a plate that fits no class.
    static const QStringList PlatePictures;
    static constexpr float MaxWeight = 1500;

    ExerciseGoalWindow();

    /// Loads the entry's goals; an entry without a unique id loads nothing.
    void SetMyExerciseBlueprint(const ExerciseBlueprintPtr& blueprint);
    const ExerciseBlueprintPtr& MyExerciseBlueprint() const { return m_Blueprint; }
    /// The session row that opened the window, which takes the new goals too.
    QPointer<ExerciseButton> Parent;

    Q_INVOKABLE void SaveChanges();
    /// Asks for a goal in the number dialog: "Distance", "Time", "Intensity", "Reps", "Sets" or "Weight".
    Q_INVOKABLE void PushNumericPopup(const QString& kind);
    /// A barbell's weight opens the plate calculator; any other is typed.
    Q_INVOKABLE void MainWeightInlineValueTapped();
    Q_INVOKABLE void ToggleIncrement();
    Q_INVOKABLE void ChangeIncrementType();
    Q_INVOKABLE void PushIncrementAmountPopup();
    void SetIncrementAmount(float amount);

    Q_INVOKABLE void OpenCalcWindow();
    Q_INVOKABLE void CloseCalcWindow();
    /// Back to the weight as it was when the calculator opened.
    Q_INVOKABLE void CancelCalc();
    /// A pair of plates, by their weight together.
    Q_INVOKABLE void AddWeight(int pair);
    Q_INVOKABLE void UndoWeight();
    /// Standard, small, no bar, and round again; for this window only.
    Q_INVOKABLE void SwapBarbells();
    /// The weight is typed instead.
    Q_INVOKABLE void TappedBarbellWeightNumber();

    InlineNumericUpDown* MainSets = nullptr;
    InlineNumericUpDown* MainReps = nullptr;
    InlineNumericUpDown* MainWeight = nullptr;
    InlineNumericUpDown* CardioMinutes = nullptr;
    InlineNumericUpDown* CardioDistance = nullptr;
    InlineNumericUpDown* CardioIntensity = nullptr;

    const QString& Title() const { return m_title; }
    const QUrl& Icon() const { return m_icon; }
    bool IsCardio() const { return m_Blueprint && m_Blueprint->Category() == "Cardio"; }
    bool IsBodyWeight() const { return m_Blueprint && m_Blueprint->UsesBodyWeight(); }
    bool UsesCalculator() const;
    QString WeightLabel() const { return Metric() ? "kg" : "lbs"; }
    QString DistanceLabel() const { return Metric() ? "km" : "miles"; }
    bool IncrementShown() const { return m_incrementShown; }
    const QString& IncrementType() const { return m_incrementType; }
    /// In the user's unit.
    float IncrementAmount() const { return m_incrementAmount; }
    const QString& IncrementName() const { return m_incrementName; }
    const QString& IncrementLabel() const { return m_incrementLabel; }
    QString IncrementUnitText() const;
    bool CalculatorOpen() const { return m_calculatorOpen; }
    static bool Metric();
    int BarbellWeight() const { return m_barbellWeight; }
    const QString& BarbellText() const { return m_barbellText; }
    QString CalculatorWeightText() const { return m_calculatorWeightText; }
    bool UndoShown() const { return m_undoShown; }
    /// The picture index of each plate a side, from the bar out; -1 for none.
    const std::array<int, 3>& Slots() const { return m_slots; }
    QVariantList PlateSlots() const;
    QVariantList PlateButtons() const;
    float OriginalWeight() const { return m_OriginalWeight; }

protected:
    void Start() override;

private:
    void UpdateIncrementTexts();
    void SetBarbell(int weight);
    void Recalculate();

    ExerciseBlueprintPtr m_Blueprint;
    QString m_title;
    QUrl m_icon;
    QString m_incrementType = "Reps";
    float m_incrementAmount = 0;
    QString m_incrementName;
    QString m_incrementLabel;
    bool m_incrementShown = false;
    bool m_calculatorOpen = false;
    int m_barbellWeight = 0;
    QString m_barbellText;
    float m_OriginalWeight = 0;
    /// What the weight was when the calculator opened.
    float m_weightWhenOpened = 0;
    std::vector<int> m_weightStack;
    QString m_calculatorWeightText;
    bool m_undoShown = false;
    std::array<int, 3> m_slots{-1, -1, -1};
};
