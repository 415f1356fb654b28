/*
 * Registers the exercise history as a tab and fills an empty history with two sample sessions for
 * it to show. Each sample is stored as a plan, its entries, a session made from that plan, and one
 * exercise record per entry, so the history window can read it through the same two managers as
 * any other session. Both managers must exist before anything is stored.
 */
#include "model/exercise/ExerciseDatabase.h"
#include "model/exercise/ExerciseLogManager.h"
#include "ui/stack/ScreenRegistry.h"
#include "vormack/VormackScreens.h"
#include "vormack/history/ExerciseLogsWindow.h"

// Needs both managers, which it uses unchecked; `StoreSampleExerciseSessions` tests for them
// first. A larger `daysAgo` puts the session further into the past.
void StoreSampleSession(const QString& planName, double daysAgo, const std::vector<SampleExercise>& samples)
{
    ExerciseDatabase* exercises = ExerciseDatabase::Instance;
    ExerciseLogManager* sessions = ExerciseLogManager::Instance;
    auto plan = std::make_shared<VormackBlueprint>();
    plan->SetName(planName);
    exercises->AddVormack(plan);
    for (const SampleExercise& sample : samples) {
        const BaseExercisePtr library = exercises->GetByName(sample.name);
        if (!library)
            continue;
        auto entry = std::make_shared<ExerciseBlueprint>(*library);
        // The plan's size before the entry is added is the entry's place, so the order runs 0, 1,
        // 2 without gaps even when the library lacks a name.
        entry->SetExerciseOrderIndex(int(plan->Exercises.size()));
        entry->SetDirty(true);
        plan->Exercises.push_back(entry);
    }
    plan->SaveAllBlueprintIDs();

    auto session = std::make_shared<ExerciseLog>(*plan);
    session->SetStartExerciseDate(DateTime::Now().AddDays(-daysAgo));
    sessions->AddObject(session);
    for (size_t index = 0; index < plan->Exercises.size(); ++index) {
        const SampleExercise& sample = samples[index];
        auto instance = std::make_shared<ExerciseInstance>(*plan->Exercises[index]);
        instance->SetReps(sample.reps);
        instance->SetWeight(sample.weight);
        instance->SetDistance(sample.miles);
        instance->SetTime(sample.minutes);
        instance->SetIntensity(sample.intensity);
        instance->SetSkipped(sample.skipped);
        instance->SetDirty(true);
        session->NewExerciseInstances.push_back(instance);
    }
    session->UpdateInstanceIDs();
    // The calorie sum is taken from the session, so it has to wait until the records are filled in
    // and added to it.
    session->SetSavedCaloriesBurned(ExerciseLogManager::CalculateCalorieBurnedSum(session.get()));
    session->SetDirty(true);
}

void StoreSampleExerciseSessions()
{
    // Any stored session stops this, so samples never mix with an existing history and a second
    // call adds nothing.
    if (!ExerciseDatabase::Instance || !ExerciseLogManager::Instance || ExerciseLogManager::Instance->GetLogCount() > 0)
        return;
    StoreSampleSession("Morning Cardio", 3,
                       {{"Jogging", {}, 0, 2.5f, 30, 5, false}, {"Tuck Jump", {"12", "10"}, 0, 0, 0, 0, false}});
    // The later of the two sessions. It mixes weighted exercises, exercises without a weight and a
    // skipped one, so that the different kinds of row can be seen.
    StoreSampleSession("Push Day", 1,
                       {{"Barbell Bench Press", {"8", "8", "8"}, 135, 0, 0, 0, false},
                        {"Incline Push-Up", {"12", "10", "9"}, 0, 0, 0, 0, false},
                        {"Overhead Triceps Extension", {}, 0, 0, 0, 0, true},
                        {"Push Press", {"6", "6", "5"}, 95, 0, 0, 0, false},
                        {"Plank", {"1"}, 0, 0, 0, 0, false}});
}

void RegisterExerciseHistoryScreens(ScreenRegistry& registry)
{
    registry.Add<ExerciseLogsWindow>("Kindora.Vormack", ScreenOptions::Tab(),
                                     [](ExerciseLogsWindow*) { StoreSampleExerciseSessions(); });
}
