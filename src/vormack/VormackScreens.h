#pragma once

#include "ui/stack/Rehearsal.h"

#include <QStringList>

#include <vector>

class ScreenRegistry;

/// Every screen of the exercise scenes.
void RegisterVormackScreens(ScreenRegistry& registry);
/// The screens that an exercising user opens first from the plans, to be built once ahead: the history and the
/// exercise picker (each unless its first-time hint is still to come) and the editor of their own exercises. Not the
/// progress report, which takes the rows gathered for it ahead.
QList<Rehearsal::Screen> VormackRehearsedScreens();

// Each area of the edition registers its own screens.
void RegisterPlanScreens(ScreenRegistry& registry);
void RegisterSessionScreens(ScreenRegistry& registry);
void RegisterExerciseHistoryScreens(ScreenRegistry& registry);
void RegisterExercisePickerScreens(ScreenRegistry& registry);
void RegisterRoutineScreens(ScreenRegistry& registry);
void RegisterCustomExerciseScreens(ScreenRegistry& registry);
void RegisterVormackMenuScreens(ScreenRegistry& registry);
void RegisterEditScreens(ScreenRegistry& registry);
void RegisterExerciseStatsScreens(ScreenRegistry& registry);
void RegisterExerciseGoalScreens(ScreenRegistry& registry);

/// What the previews' sessions did of a library exercise.
struct SampleExercise {
    const char* name;
    QStringList reps;
    float weight, miles, minutes, intensity;
    bool skipped;
};

/// Stores a finished session of library exercises, started some days ago.
void StoreSampleSession(const QString& planName, double daysAgo, const std::vector<SampleExercise>& samples);
/// Gives a history without sessions two finished ones, for the previews: strength with a skipped exercise, and cardio.
void StoreSampleExerciseSessions();
