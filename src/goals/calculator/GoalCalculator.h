#pragma once

#include "ui/stack/UIState.h"

#include <array>

/// The daily calorie goal, its split into carbohydrate, fat and protein, and the calculator that recommends one: what
/// the goal window and the goal editor share.
///
/// The calorie goal and the grams live in their texts and the split in the three sliders, as the person sees them;
/// the operations read them back from there. A slider that is set from code reports its change at once, as one that
/// is dragged does.
class GoalCalculator : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString profileName READ ProfileName NOTIFY changed)
    Q_PROPERTY(bool profileShown READ IsProfileShown NOTIFY changed)
    Q_PROPERTY(QString calorieText READ CalorieText NOTIFY changed)
    Q_PROPERTY(QList<float> percents READ Percents NOTIFY changed)
    Q_PROPERTY(QStringList percentLabels READ PercentLabels NOTIFY changed)
    Q_PROPERTY(QStringList gramLabels READ GramLabels NOTIFY changed)
    Q_PROPERTY(float sliderMinimum READ SliderMinimum CONSTANT)
    Q_PROPERTY(float sliderMaximum READ SliderMaximum CONSTANT)
public:
    enum Nutrient { Carbs, Fat, Protein };
    static constexpr int NutrientCount = 3;
    /// What each slider's change reports: "carbs", "fat" or "protein".
    static QString NameOf(Nutrient nutrient);
    static constexpr std::array<float, NutrientCount> EnergyPerGram{4, 9, 4};

    /// Applies the edition's default split at the next load, once.
    bool ResetOnStart = false;

    // The body data that the formulas use, loaded from the user's settings and replaced by the wizard's answers.
    bool Male() const { return m_male; }
    /// Whole inches.
    int Height() const { return m_height; }
    int BirthMonth() const { return m_birthMonth; }
    int BirthYear() const { return m_birthYear; }
    float CurrentWeight() const { return m_currentWeight; }
    float GoalWeight() const { return m_goalWeight; }
    float Multiplier() const { return m_multiplier; }
    /// Whole years from the first of the birth month.
    int Age() const;
    /// The window holds changes that are not stored.
    bool IsDirty() const { return m_dirty; }

    const QString& ProfileName() const { return m_profileName; }
    bool IsProfileShown() const { return m_profileShown; }
    const QString& CalorieText() const { return m_calorieText; }
    float Percent(Nutrient nutrient) const { return m_sliders[nutrient]; }
    const QString& GramLabel(Nutrient nutrient) const { return m_gramLabels[nutrient]; }
    const QString& PercentLabel(Nutrient nutrient) const { return m_percentLabels[nutrient]; }
    QList<float> Percents() const { return {m_sliders.begin(), m_sliders.end()}; }
    QStringList PercentLabels() const { return {m_percentLabels.begin(), m_percentLabels.end()}; }
    QStringList GramLabels() const { return {m_gramLabels.begin(), m_gramLabels.end()}; }
    static float SliderMinimum() { return 0; }
    static float SliderMaximum() { return 100; }

    /// Pounds, inches and years; kilocalories on a multiple of 50.
    static int CalculateBMR(float weight, float height, float age, bool isMale);
    /// The calorie goal that the stored activity level and the body data recommend.
    int GetCalculatedCalories();

    /// The person moved a slider.
    Q_INVOKABLE void SlideTo(const QString& editType, float value);
    /// Sets a slider from code; a change runs `PercentChanged` at once.
    void SetSlider(Nutrient nutrient, float value);
    /// Each slider reports here: the other two make up the difference to 100 (fat first, then protein, then carbs),
    /// and the labels follow.
    void PercentChanged(const QString& editType);

    Q_INVOKABLE virtual void ManuallyChangeCalories() = 0;
    void CaloriesChanged(int value);
    Q_INVOKABLE void SetCarbGoal() { AskForGrams(Carbs); }
    Q_INVOKABLE void SetFatGoal() { AskForGrams(Fat); }
    Q_INVOKABLE void SetProteinGoal() { AskForGrams(Protein); }
    void CarbsSet(int value) { GramsSet(Carbs, value); }
    void FatSet(int value) { GramsSet(Fat, value); }
    void ProteinSet(int value) { GramsSet(Protein, value); }
    /// The calorie goal becomes the energy of the three gram goals, and the sliders their shares.
    void UpdateCalorieGoal();
    /// The edition's own split.
    Q_INVOKABLE void ResetSliders();
    /// Split changes redistribute again.
    void AllowUpdates() { m_blockSliderUpdate = false; }

    // The calculator: a popup a step, each answer leading to the next; one dismissed ends it.
    Q_INVOKABLE void StartCalculator();
    void GenderEntered(int choice);
    void HeightEntered(float inches);
    void AgeMonthEntered(int month);
    void AgeYearEntered(int year);
    void CurrentWeightEntered(int value);
    void GoalWeightEntered(int value);
    void ExerciseSet(float multiplier);
    /// Applies the intake that reaches the goal weight, and says in how many days.
    void FinishCalculation();
    /// Inches as feet and inches, or centimetres as they are.
    QString HeightFormatter(int value) const;
    static QString GramFormatter(int value) { return QString::number(value) + "g"; }

    Q_INVOKABLE virtual void Save() = 0;
    /// With unsaved changes, asks whether to keep them first.
    Q_INVOKABLE void PopFromStack() override;
    bool HandleBackKey() override;

protected:
    /// The body data from the user's settings.
    void LoadBodyData();
    /// Suspends redistribution until a tenth of a second from now.
    void SuspendUpdates();
    void MarkChanged() { Set(m_dirty, true); }
    void ClearChanged() { Set(m_dirty, false); }
    /// Leaves the stack without asking.
    void Close();
    /// Leaving without saving.
    virtual void Discard() {}
    /// Runs at the end of each split change, before it is over.
    virtual void SplitChanged() {}
    /// The calorie goal was rewritten from the grams.
    virtual void CaloriesFromGrams() {}
    /// The person changed the calorie goal, a slider or a gram goal: the labels follow the split from now on.
    virtual void SplitTouched() {}
    /// The gram labels follow the sliders.
    virtual bool LabelsFollowSliders() const { return true; }
    /// Whether the calculator changed the height since the load.
    bool HeightChanged() const { return m_heightChanged; }
    bool SexAnswered() const { return m_sexAnswered; }

    void SetProfileName(const QString& name) { Set(m_profileName, name); }
    void SetProfileShown(bool shown) { Set(m_profileShown, shown); }
    void SetCalorieText(const QString& text) { Set(m_calorieText, text); }
    void SetGramLabel(Nutrient nutrient, const QString& text) { Set(m_gramLabels[nutrient], text); }
    /// The number in a text such as "150g", as a whole number; 0 when it holds none.
    static int WholeNumberIn(const QString& text);

    bool m_editing = false;
    bool m_blockSliderUpdate = false;

private:
    void AskForHeight();
    void AskForGrams(Nutrient nutrient);
    void GramsSet(Nutrient nutrient, int value);
    int CalculatedIntake(float weight) const;
    static int FloorOrCap(int maintenance, float share);
    int RecommendedGoalWeight() const;
    Routine AllowUpdatesSoon();

    bool m_male = true;
    int m_height = 68;
    int m_birthMonth = 1;
    int m_birthYear = 1990;
    float m_currentWeight = 150;
    float m_goalWeight = 140;
    float m_multiplier = 1;
    bool m_metric = false;
    bool m_dirty = false;
    bool m_heightChanged = false;
    bool m_sexAnswered = false;

    QString m_profileName;
    bool m_profileShown = false;
    QString m_calorieText;
    std::array<float, NutrientCount> m_sliders{};
    std::array<QString, NutrientCount> m_percentLabels;
    std::array<QString, NutrientCount> m_gramLabels;
    Routine m_allowUpdates;
};
