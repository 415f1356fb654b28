/*
 * Registers the session screen together with a step that fills in a sample plan. SamplePlan picks
 * library exercises, wraps each in a plan entry, saves the entry IDs, hands the plan to the
 * database and makes it the user's current plan. VormackGrid builds a new session from that
 * current plan when none is active. Without a database or a user, nothing is created.
 */
#include "vormack/VormackScreens.h"

#include "model/exercise/ExerciseDatabase.h"
#include "model/user/LocalUser.h"
#include "ui/stack/ScreenRegistry.h"
#include "vormack/session/VormackGrid.h"

namespace {

/// A plan of three library exercises, one of them cardio, made current so that the screen sets a session up.
void SamplePlan()
{
    ExerciseDatabase* database = ExerciseDatabase::Instance;
    if (!database || !LocalUser::Instance)
        return;
    auto plan = std::make_shared<VormackBlueprint>();
    plan->SetName("Push Day");
    int place = 0;
    for (const QString& name : {QString("Barbell Bench Press"), QString("Push-Up"), QString("Treadmill Run")}) {
        BaseExercisePtr exercise = database->GetByName(name);
        if (!exercise) {
            const std::vector<BaseExercisePtr> all = database->Exercises();
            if (all.size() <= size_t(place))
                continue;
            // Spreads the substitutes over the library, wrapping at its end: with ten exercises,
            // places 0, 1 and 2 take indexes 0, 7 and 4.
            exercise = all[size_t(place) * 7 % all.size()];
        }
        auto entry = std::make_shared<ExerciseBlueprint>(*exercise);
        entry->SetExerciseOrderIndex(place++);
        plan->Exercises.push_back(entry);
    }
    plan->SaveAllBlueprintIDs();
    database->AddVormack(plan);
    LocalUser::Instance->CurrentVormack = plan;
}

} // namespace

void RegisterSessionScreens(ScreenRegistry& registry)
{
    registry.Add<VormackGrid>("Kindora.Vormack", ScreenOptions::Page(), [](VormackGrid*) { SamplePlan(); });
}
