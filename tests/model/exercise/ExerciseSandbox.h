#pragma once

#include "model/exercise/ExerciseDatabase.h"
#include "model/exercise/ExerciseLogManager.h"
#include "support/ModelSandbox.h"

#include <QTemporaryDir>

/// The model with helpers that make exercises, plans and sessions as the exercise screens do. The library starts empty,
/// so that a test sees only the exercises it makes, unless `m_packedLibrary` is set before the start.
class ExerciseSandbox : public ModelSandbox {
protected:
    void CreateComponents() override
    {
        ModelSandbox::CreateComponents();
        if (!m_packedLibrary)
            Exercises().DefaultResourcesFolder = m_noSeeds.path();
    }
    void LoadFromServer() override
    {
        ModelSandbox::LoadFromServer();
        Exercises().LoadAllFromServer(true);
    }

    static ExerciseDatabase& Exercises() { return *ExerciseDatabase::Instance; }

    bool m_packedLibrary = false;
    QTemporaryDir m_noSeeds;
    static ExerciseLogManager& Sessions() { return *ExerciseLogManager::Instance; }

    /// A library exercise, as if it had been loaded.
    static BaseExercisePtr StoreLibraryExercise(const QString& name, const QString& category = "Chest",
                                                bool useDistance = false, bool bodyWeight = false)
    {
        auto exercise = std::make_shared<BaseExercise>();
        exercise->SetDisplayName(name);
        exercise->SetCategory(category);
        exercise->SetUseDistance(useDistance);
        exercise->SetUsesBodyWeight(bodyWeight);
        exercise->SetGroup(category);
        Exercises().AddObject(exercise);
        return exercise;
    }

    /// A plan of entries made from the exercises, saved.
    static VormackBlueprintPtr StorePlan(const QString& name, const std::vector<BaseExercisePtr>& exercises)
    {
        auto plan = std::make_shared<VormackBlueprint>();
        plan->SetName(name);
        Exercises().AddVormack(plan);
        for (const BaseExercisePtr& exercise : exercises) {
            auto entry = std::make_shared<ExerciseBlueprint>(*exercise);
            entry->SetExerciseOrderIndex(int(plan->Exercises.size()));
            entry->SetDirty(true);
            plan->Exercises.push_back(entry);
        }
        plan->SaveAllBlueprintIDs();
        return plan;
    }

    /// A session set up from the plan as the session screen does, with an instance of each entry.
    static ExerciseLogPtr StoreSession(const VormackBlueprint& plan, DateTime start)
    {
        auto session = std::make_shared<ExerciseLog>(plan);
        session->SetStartExerciseDate(start);
        Sessions().AddObject(session);
        for (const ExerciseBlueprintPtr& entry : session->NewExerciseBlueprints) {
            auto instance = std::make_shared<ExerciseInstance>(*entry);
            instance->SetDirty(true);
            session->NewExerciseInstances.push_back(instance);
        }
        session->UpdateInstanceIDs();
        session->SetExerciseLogActive(true);
        session->SetDirty(true);
        Sessions().SetLatestExerciseLogID(session->UniqueID());
        return session;
    }

    /// A completed session of that total.
    static ExerciseLogPtr StoreCompletedSession(DateTime start, int calories)
    {
        const auto plan = std::make_shared<VormackBlueprint>();
        auto session = std::make_shared<ExerciseLog>(*plan);
        session->SetStartExerciseDate(start);
        session->SetSavedCaloriesBurned(calories);
        session->SetDirty(true);
        Sessions().AddObject(session);
        return session;
    }
};
