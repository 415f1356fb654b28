#include "vormack/VormackScreens.h"

#include "backend/services/SaveSystem.h"
#include "engine/Component.h"
#include "model/exercise/ExerciseLogManager.h"
#include "vormack/custom/CustomExerciseEditor.h"
#include "vormack/history/ExerciseLogsWindow.h"
#include "vormack/picker/ExercisePickerWindow.h"

void RegisterVormackScreens(ScreenRegistry& registry)
{
    RegisterPlanScreens(registry);
    RegisterSessionScreens(registry);
    RegisterExerciseHistoryScreens(registry);
    RegisterExercisePickerScreens(registry);
    RegisterRoutineScreens(registry);
    RegisterCustomExerciseScreens(registry);
    RegisterVormackMenuScreens(registry);
    RegisterEditScreens(registry);
    RegisterExerciseStatsScreens(registry);
    RegisterExerciseGoalScreens(registry);
}

QList<Rehearsal::Screen> VormackRehearsedScreens()
{
    // Each fills itself as it starts, a frame after it wakes and before its view is built.
    return {
        [](QObject* owner) -> UIState* {
            // Without a finished session its first start shows the hint and marks it shown, which only a person's
            // opening may do.
            const auto finished = [](const ExerciseLogPtr& session) {
                return session && !session->ExerciseLogActive();
            };
            if (!SaveSystem::GetBool(ExerciseLogsWindow::TutorialKey)
                && (!ExerciseLogManager::Instance
                    || std::ranges::none_of(ExerciseLogManager::Instance->GetAllExerciseLogsByDate(), finished)))
                return nullptr;
            return Component::Create<ExerciseLogsWindow>(owner);
        },
        [](QObject* owner) -> UIState* {
            // Its first start shows the hint and marks it shown, which only a person's opening may do.
            if (!SaveSystem::GetBool(ExercisePickerWindow::UsedKey, false))
                return nullptr;
            return Component::Create<ExercisePickerWindow>(owner);
        },
        [](QObject* owner) -> UIState* {
            auto* editor = Component::Create<CustomExerciseEditor>(owner);
            editor->RefreshCards();
            return editor;
        },
    };
}
