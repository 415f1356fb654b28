/*
 * Registers the goal screens under one module name, three as pages and the statistics as a tab.
 */
#include "goals/GoalScreens.h"

#include "goals/editor/NutritionGoalEditor.h"
#include "goals/stats/StatsWindow.h"
#include "goals/viewer/NutritionGoalViewerWindow.h"
#include "goals/window/GoalWindow.h"
#include "model/diary/NutritionGoalManager.h"
#include "ui/stack/ScreenRegistry.h"

void RegisterGoalScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Goals";

    registry.Add<GoalWindow>(module, ScreenOptions::Page());
    registry.Add<NutritionGoalViewerWindow>(module, ScreenOptions::Page());
    // Shown on its own, the editor opens the first goal.
    registry.Add<NutritionGoalEditor>(module, ScreenOptions::Page(), [](NutritionGoalEditor* editor) {
        const auto goals = NutritionGoalManager::Instance->GetAll();
        // Without goals the editor stays empty and closes itself in Start(). Passing false marks
        // the goal as a stored one, which Discard() must not delete.
        if (!goals.empty())
            editor->Initialize(goals.front(), false);
    });
    registry.Add<StatsWindow>(module, ScreenOptions::Tab());
}
