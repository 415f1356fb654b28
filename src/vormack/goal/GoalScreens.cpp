/*
 * Opens the goal window for an exercise from the toolbar, and registers that window as a page
 * whose preview starts on a library bench press with a goal weight of 135.
 */
#include "model/exercise/ExerciseDatabase.h"
#include "ui/stack/ScreenRegistry.h"
#include "vormack/VormackScreens.h"
#include "vormack/goal/ExerciseGoalWindow.h"
#include "vormack/navigation/VormackToolbar.h"

UIState* VormackToolbar::PushExerciseRecorder(const ExerciseBlueprintPtr& exercise)
{
    // The cast gives null when Push returns nothing or another kind of state; no entry is loaded
    // then, and the caller gets null.
    auto* window = qobject_cast<ExerciseGoalWindow*>(Push("ExerciseGoalWindow"));
    if (window)
        window->SetMyExerciseBlueprint(exercise);
    return window;
}

void RegisterExerciseGoalScreens(ScreenRegistry& registry)
{
    // The preview edits a barbell exercise of the library, as placed in a plan but not stored.
    registry.Add<ExerciseGoalWindow>("Kindora.Vormack", ScreenOptions::Page(), [](ExerciseGoalWindow* window) {
        if (!ExerciseDatabase::Instance)
            return;
        if (const BaseExercisePtr library = ExerciseDatabase::Instance->GetByName("Barbell Bench Press")) {
            auto entry = std::make_shared<ExerciseBlueprint>(*library);
            entry->SetGoalWeight(135);
            window->SetMyExerciseBlueprint(entry);
        }
    });
}
