/*
 * Opens the editor for a performed exercise and registers its screen, with a setup function that
 * loads a sample into it.
 */
#include "model/exercise/ExerciseDatabase.h"
#include "ui/stack/ScreenRegistry.h"
#include "vormack/VormackScreens.h"
#include "vormack/edit/EditExerciseInstancePopup.h"
#include "vormack/navigation/VormackToolbar.h"

void VormackToolbar::PushEditExerciseInstance(const ExerciseInstancePtr& instance)
{
    // Pushed by name, so the cast checks the type and also covers a failed push. FrameSetup comes
    // after the push because it closes the popup when the instance is null.
    if (auto* popup = qobject_cast<EditExerciseInstancePopup*>(Push("EditExerciseInstancePopup")))
        popup->FrameSetup(instance);
}

void RegisterEditScreens(ScreenRegistry& registry)
{
    // The preview edits the first performed exercise with a weight of the sample sessions.
    registry.Add<EditExerciseInstancePopup>(
        "Kindora.Vormack", ScreenOptions::Dialog(), [](EditExerciseInstancePopup* popup) {
            // The samples have to be stored before the list is read.
            StoreSampleExerciseSessions();
            if (!ExerciseDatabase::Instance)
                return;
            const auto all = ExerciseDatabase::Instance->ExerciseInstances();
            // Fallback when no instance has both a weight and repetitions; with an empty list the
            // popup is left unfilled.
            ExerciseInstancePtr chosen = all.empty() ? nullptr : all.front();
            for (const ExerciseInstancePtr& instance : all)
                if (!instance->IsCardio() && !instance->UsesBodyWeight() && !instance->Reps().isEmpty()) {
                    chosen = instance;
                    break;
                }
            if (chosen)
                popup->FrameSetup(chosen);
        });
}
