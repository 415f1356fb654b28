#pragma once

#include "model/exercise/ExerciseBlueprint.h"

/// One exercise as performed in one session: its sets, weight, minutes and distance, and the calories they burned.
class ExerciseInstance : public BaseExercise {
public:
    RECORD_CLASS("ExerciseInstance")

    ExerciseInstance();
    /// Takes the entry's texts, flags, place and goals; the goals last for the run only.
    explicit ExerciseInstance(const ExerciseBlueprint& entry);

    RECORD_PROPERTY(QString, MyBaseExerciseID, {})
    RECORD_PROPERTY(QString, MyBlueprintID, {})
    /// Rows are shown in this order.
    RECORD_PROPERTY(int, ExerciseOrderIndex, -1)
    RECORD_PROPERTY(DateTime, StartedInstanceDate, DateTime::UtcNow())
    /// Minutes.
    RECORD_PROPERTY(float, Time, 0)
    /// Miles.
    RECORD_PROPERTY(float, Distance, 0)
    /// Pounds a repetition.
    RECORD_PROPERTY(float, Weight, 0)
    /// As the editor took them; the estimate counts `Reps` instead.
    RECORD_PROPERTY(int, Sets, 0)
    /// The repetitions of each performed set, as decimal integers.
    RECORD_PROPERTY(QStringList, Reps, {})
    RECORD_PROPERTY(int, CalsBurned, 0)
    RECORD_PROPERTY(float, Intensity, 0)
    RECORD_PROPERTY(bool, Skipped, false)
    /// `CalsBurned` was typed by the user and stands in for the estimate.
    RECORD_PROPERTY(bool, OverrideCalories, false)

    /// The estimate, or the figure that the user typed. Reading it changes nothing: completing a session keeps the
    /// figure in `CalsBurned`.
    int CaloriesBurned() const;
    /// By the plan entry's category, or by the exercise's own once the entry is gone.
    bool IsCardio() const;
    /// 0 without sets.
    int RepMax() const;
    /// Nothing was recorded.
    bool IsBlank() const;
};

using ExerciseInstancePtr = std::shared_ptr<ExerciseInstance>;
