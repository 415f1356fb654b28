#pragma once

#include "model/exercise/BaseExercise.h"
#include "ui/dialogs/numbers/InlineNumericUpDown.h"
#include "ui/stack/UIState.h"

/// Makes one exercise of the user's own in pages: an icon, a type, a name, the goals of that type and a summary. The
/// exercise is kept only when "Save" is tapped on the last page.
class CustomExerciseWizard : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList pages READ Pages NOTIFY changed)
    Q_PROPERTY(int currentPage READ CurrentPage NOTIFY changed)
    Q_PROPERTY(QString page READ Page NOTIFY changed)
    Q_PROPERTY(int typeSelected READ TypeSelected NOTIFY changed)
    Q_PROPERTY(bool liftsWeight READ LiftsWeight NOTIFY changed)
    Q_PROPERTY(QString backText MEMBER m_backText NOTIFY changed)
    Q_PROPERTY(QString nextText MEMBER m_nextText NOTIFY changed)
    Q_PROPERTY(QString exerciseName READ ExerciseName NOTIFY changed)
    Q_PROPERTY(QUrl icon READ Icon NOTIFY changed)
    Q_PROPERTY(QString distanceText MEMBER m_distanceText NOTIFY changed)
    Q_PROPERTY(QString minutesText MEMBER m_minutesText NOTIFY changed)
    Q_PROPERTY(QString intensityText MEMBER m_intensityText NOTIFY changed)
    Q_PROPERTY(QString weightText MEMBER m_weightText NOTIFY changed)
    Q_PROPERTY(QString setsText MEMBER m_setsText NOTIFY changed)
    Q_PROPERTY(QString repsText MEMBER m_repsText NOTIFY changed)
    Q_PROPERTY(QString distanceUnit MEMBER m_distanceUnit NOTIFY changed)
    Q_PROPERTY(QString weightUnit MEMBER m_weightUnit NOTIFY changed)
    Q_PROPERTY(bool saving READ Saving NOTIFY changed)
    Q_PROPERTY(InlineNumericUpDown* distance MEMBER m_distance CONSTANT)
    Q_PROPERTY(InlineNumericUpDown* time MEMBER m_time CONSTANT)
    Q_PROPERTY(InlineNumericUpDown* intensity MEMBER m_intensity CONSTANT)
    Q_PROPERTY(InlineNumericUpDown* sets MEMBER m_sets CONSTANT)
    Q_PROPERTY(InlineNumericUpDown* reps MEMBER m_reps CONSTANT)
    Q_PROPERTY(InlineNumericUpDown* weight MEMBER m_weight CONSTANT)
public:
    static constexpr char DefaultName[] = "Custom Exercise";

    /// The kinds of exercise that the type page offers, as the view names them.
    enum Kind {
        Cardio = int(ExerciseType::Cardio),
        BodyWeight = int(ExerciseType::BodyWeight),
        Strength = int(ExerciseType::Strenght),
    };
    Q_ENUM(Kind)

    /// The exercise being made; stored only by the last page's "Save".
    const CustomExercisePtr& CreatedExercise() const { return m_createdExercise; }

    const QStringList& Pages() const { return m_pages; }
    int CurrentPage() const { return m_currentPage; }
    QString Page() const { return m_pages.value(m_currentPage); }
    int TypeSelected() const { return int(m_typeSelected); }
    /// Whether the exercise lifts a weight of its own, which its summary shows.
    bool LiftsWeight() const { return m_typeSelected == ExerciseType::Strenght; }
    QString ExerciseName() const { return m_createdExercise->DisplayName(); }
    QUrl Icon() const;
    /// From the last page's "Save" until the wizard has closed; the screen takes no input meanwhile.
    bool Saving() const { return m_saving; }
    InlineNumericUpDown* GoalControl(const QString& kind) const;

    /// The next page, or saves on the last one.
    Q_INVOKABLE void Next();
    /// The page before, or closes without saving on the first one.
    Q_INVOKABLE void Back();
    /// 0 cardio, 1 body weight, 2 strength: the kind and its pages.
    Q_INVOKABLE void SetExerciseType(int type);
    Q_INVOKABLE void SetupExerciseIcon();
    /// The number dialog of a goal: "Time", "Distance", "Intensity", "Sets", "Reps" or "Weight".
    Q_INVOKABLE void ChangeExerciseValue(const QString& kind);
    /// As typed, an empty name too.
    Q_INVOKABLE void SetExerciseName(const QString& name);
    void IconPicked(Sprite sprite);

signals:
    /// The new exercise is stored and in the exercise database; the wizard closes next.
    void finishedSetup();

protected:
    void Awake() override;
    bool HandleBackKey() override;

private:
    InlineNumericUpDown* MakeControl(float min, float max, float step, std::function<void(float)> write);
    void RefreshDisplay();
    void RefreshSummary();
    Routine SaveExercise();

    CustomExercisePtr m_createdExercise = std::make_shared<CustomExercise>();
    QStringList m_pages;
    int m_currentPage = 0;
    ExerciseType m_typeSelected = ExerciseType::BodyWeight;
    bool m_saving = false;
    QString m_backText = "Cancel";
    QString m_nextText = "Next";
    QString m_distanceText;
    QString m_minutesText;
    QString m_intensityText;
    QString m_weightText;
    QString m_setsText;
    QString m_repsText;
    QString m_distanceUnit;
    QString m_weightUnit;
    InlineNumericUpDown* m_distance = nullptr;
    InlineNumericUpDown* m_time = nullptr;
    InlineNumericUpDown* m_intensity = nullptr;
    InlineNumericUpDown* m_sets = nullptr;
    InlineNumericUpDown* m_reps = nullptr;
    InlineNumericUpDown* m_weight = nullptr;
};
