#pragma once

#include "model/exercise/ExerciseBlueprint.h"

/// Takes the plan entries that the exercise picker makes for the plan being edited. The plan editor implements it.
class ExerciseReceiver {
public:
    virtual ~ExerciseReceiver() = default;
    /// Appends the entry to the plan's exercises and numbers them again.
    virtual void AddToCurrentExercises(const ExerciseBlueprintPtr& blueprint) = 0;
};
