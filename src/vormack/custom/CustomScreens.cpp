#include "vormack/VormackScreens.h"

#include "ui/stack/ScreenRegistry.h"
#include "vormack/custom/CustomExerciseEditor.h"
#include "vormack/custom/CustomExerciseWizard.h"

void RegisterCustomExerciseScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Vormack";
    registry.Add<CustomExerciseEditor>(module, ScreenOptions::Page());
    registry.Add<CustomExerciseWizard>(module, ScreenOptions::FullPage());
}
