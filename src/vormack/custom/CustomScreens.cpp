/*
 * Registers the editor and the wizard for custom exercises with the screen registry. The editor
 * comes with a setup function that first fills an empty list with three samples and then refreshes
 * its cards, so the refresh finds them in the database.
 */
#include "vormack/VormackScreens.h"

#include "model/exercise/ExerciseDatabase.h"
#include "ui/stack/ScreenRegistry.h"
#include "vormack/custom/CustomExerciseEditor.h"
#include "vormack/custom/CustomExerciseWizard.h"

namespace {

/// Gives a user without exercises of their own one of each kind.
void StoreSampleExercises()
{
    ExerciseDatabase* database = ExerciseDatabase::Instance;
    // Exercises already there end the function, so the samples are never mixed with the user's
    // own.
    if (!database || !database->CustomExercises().empty())
        return;
    const auto store = [database](const QString& name, const QString& category, bool bodyWeight, int reps, float weight,
                                  const QString& icon) {
        // The cardio flag follows from the category, so the two cannot disagree within a sample.
        auto exercise = std::make_shared<CustomExercise>(name, category, category == "Cardio", bodyWeight, 3, reps,
                                                         weight, 2.5f, 25, 6, "Custom exercise.", icon);
        exercise->SetDirty(true);
        database->AddObject(exercise);
    };
    store("Garage Bike", "Cardio", false, 5, 45, "cycling");
    store("Door Frame Hang", "RepsAndSets", true, 8, 45, "lats");
    store("Sandbag Carry", "RepsAndSets", false, 10, 60, "weightlifting");
}

} // namespace

void RegisterCustomExerciseScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Vormack";
    registry.Add<CustomExerciseEditor>(module, ScreenOptions::Page(), [](CustomExerciseEditor* editor) {
        StoreSampleExercises();
        editor->RefreshCards();
    });
    registry.Add<CustomExerciseWizard>(module, ScreenOptions::FullPage());
}
