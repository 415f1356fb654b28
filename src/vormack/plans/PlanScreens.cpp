/*
 * Registers the plan list, the plan selector and the plan editor, each with a callback that gives
 * it something to show. Each callback first stores sample plans if the database holds none. The
 * lists are then refreshed, while for the editor the first plan becomes LocalUser's
 * CurrentVormack, which is where the editor's Start looks for its plan.
 */
#include "vormack/VormackScreens.h"

#include "model/exercise/ExerciseDatabase.h"
#include "model/user/LocalUser.h"
#include "ui/stack/ScreenRegistry.h"
#include "vormack/plans/VormackChangeEditor.h"
#include "vormack/plans/VormackSelectEditor.h"

namespace {

/// A plan of these library exercises, in this order.
VormackBlueprintPtr SamplePlan(const QString& name, const QStringList& exercises)
{
    // Not checked here: StoreSamplePlans has made sure that there is a database.
    ExerciseDatabase* database = ExerciseDatabase::Instance;
    auto plan = std::make_shared<VormackBlueprint>();
    plan->SetName(name);
    for (const QString& exerciseName : exercises) {
        const BaseExercisePtr base = database->GetByName(exerciseName);
        if (!base)
            continue;
        auto entry = std::make_shared<ExerciseBlueprint>(*base);
        // The size before the push is the next free index, so a skipped name leaves no gap: if the
        // second of four is unknown, the others get 0, 1 and 2.
        entry->SetExerciseOrderIndex(int(plan->Exercises.size()));
        plan->Exercises.push_back(entry);
    }
    plan->SaveAllBlueprintIDs();
    database->AddVormack(plan);
    return plan;
}

/// Gives a user without plans three of them, one still empty.
void StoreSamplePlans()
{
    ExerciseDatabase* database = ExerciseDatabase::Instance;
    // One existing plan is enough to stop here, so a user's own plans never get samples mixed in.
    if (!database || !database->Vormacks().empty())
        return;
    SamplePlan("Upper Body", {"Barbell Bench Press", "Pull-Up", "Machine Shoulder Press", "Barbell Curl"});
    SamplePlan("legs", {"Barbell Back Squat", "Romanian Deadlift", "Dumbbell Walking Lunge", "Standing Calf Raise"});
    SamplePlan("Morning Cardio", {});
}

} // namespace

void RegisterPlanScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Vormack";
    registry.Add<VormackSelectEditor>(module, ScreenOptions::Tab(), [](VormackSelectEditor* list) {
        StoreSamplePlans();
        list->Refresh();
    });
    registry.Add<VormackSelector>(module, ScreenOptions::Page(), [](VormackSelector* list) {
        StoreSamplePlans();
        list->Refresh();
    });
    // Opened on the first sample plan.
    registry.Add<VormackChangeEditor>(module, ScreenOptions::Page(), [](VormackChangeEditor*) {
        StoreSamplePlans();
        if (LocalUser::Instance && ExerciseDatabase::Instance && !ExerciseDatabase::Instance->Vormacks().empty())
            LocalUser::Instance->CurrentVormack = ExerciseDatabase::Instance->Vormacks().front();
    });
}
