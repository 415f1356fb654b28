#include "vormack/VormackScreens.h"

#include "backend/services/SaveSystem.h"
#include "model/exercise/ExerciseDatabase.h"
#include "ui/stack/ScreenRegistry.h"
#include "vormack/picker/ExerciseDescriptionPopup.h"
#include "vormack/picker/ExercisePickerWindow.h"

void RegisterExercisePickerScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Vormack";

    // The preview skips the one-time hint, so that the list itself shows.
    registry.Add<ExercisePickerWindow>(module, ScreenOptions::FullPage(), [](ExercisePickerWindow*) {
        SaveSystem::SetBool(ExercisePickerWindow::UsedKey, true);
    });
    // Shown for the first exercise of the library.
    registry.Add<ExerciseDescriptionPopup>(module, ScreenOptions::Dialog(), [](ExerciseDescriptionPopup* popup) {
        if (!ExerciseDatabase::Instance)
            return;
        const std::vector<BaseExercisePtr> all = ExerciseDatabase::Instance->Exercises();
        if (!all.empty())
            popup->SetUpDescription(all.front()->DisplayName(), all.front()->Description(),
                                    all.front()->GetSprite().Url());
    });
}
