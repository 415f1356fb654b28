#pragma once

#include "base/AppInfo.h"
#include "driver/fixtures/VormackSandbox.h"
#include "engine/SceneManager.h"
#include "model/user/LocalUser.h"
#include "support/Stepping.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/numbers/NumberPopupText.h"
#include "ui/stack/ScreenRegistry.h"
#include "vormack/history/ExerciseLogsWindow.h"

/// The exercise scene with finished sessions made straight from the records: plans of library exercises, their
/// performed exercises, and the sessions, marked complete.
class HistoryFixture : public VormackSandbox {
protected:
    /// One performed exercise: a library exercise's name and what was recorded.
    struct Done {
        QString name;
        QStringList reps;
        float weight = 0;
        float miles = 0;
        float minutes = 0;
        float intensity = 0;
        bool skipped = false;
    };

    /// The exercise scene of that edition.
    void Start(const QString& edition = "Vormack")
    {
        AppInfo::Current().ProductName = edition;
        StartDiet();
        SceneManager::Instance().LoadScene("VormackMain");
        AwaitExerciseScene();
        // No bonus for men under 50, so that the figures are the estimate's alone.
        User().SetUserGender("Female");
        User().SetCurrentWeightInLbs(155);
    }

    static LocalUser& User() { return *LocalUser::Instance; }

    /// A completed session of a new plan, started the given days ago at that hour.
    static ExerciseLogPtr MakeSession(const QString& planName, double daysAgo, const std::vector<Done>& done)
    {
        auto plan = std::make_shared<VormackBlueprint>();
        plan->SetName(planName);
        Exercises().AddVormack(plan);
        for (const Done& exercise : done) {
            const BaseExercisePtr library = Exercises().GetByName(exercise.name);
            if (!library)
                throw DriveError("No library exercise " + exercise.name);
            auto entry = std::make_shared<ExerciseBlueprint>(*library);
            entry->SetExerciseOrderIndex(int(plan->Exercises.size()));
            entry->SetDirty(true);
            plan->Exercises.push_back(entry);
        }
        plan->SaveAllBlueprintIDs();
        auto session = std::make_shared<ExerciseLog>(*plan);
        session->SetStartExerciseDate(DateTime::Now().CalendarDate().AddHours(10).AddDays(-daysAgo));
        Sessions().AddObject(session);
        for (size_t index = 0; index < done.size(); ++index) {
            auto instance = std::make_shared<ExerciseInstance>(*plan->Exercises[index]);
            instance->SetReps(done[index].reps);
            instance->SetWeight(done[index].weight);
            instance->SetDistance(done[index].miles);
            instance->SetTime(done[index].minutes);
            instance->SetIntensity(done[index].intensity);
            instance->SetSkipped(done[index].skipped);
            instance->SetDirty(true);
            session->NewExerciseInstances.push_back(instance);
        }
        session->UpdateInstanceIDs();
        session->SetSavedCaloriesBurned(ExerciseLogManager::CalculateCalorieBurnedSum(session.get()));
        session->SetDirty(true);
        return session;
    }
    static ExerciseLogPtr MakeBench(const QString& planName, double daysAgo)
    {
        return MakeSession(planName, daysAgo, {{"Barbell Bench Press", {"8", "8", "8"}, 100}});
    }

    static ExerciseLogsWindow& Open()
    {
        Bar().PopToDefault();
        StepFrames(2);
        Bar().PushDayLogReview();
        StepFrames(2);
        // A first-time message may stand over it.
        if (ExerciseLogsWindow* history = Bar().FindOnStack<ExerciseLogsWindow>())
            return *history;
        return Top<ExerciseLogsWindow>();
    }
    static void Enter(const QString& number)
    {
        Top<NumberPopupText>().SetText(number);
        Top<NumberPopupText>().Complete();
        StepFrames(2);
    }
    static void Answer(int button)
    {
        Top<Popup>().ButtonPressed(button);
        StepFrames(2);
    }
    static QStringList Infos(const ExerciseLogsWindow& history)
    {
        QStringList infos;
        for (const PerformedExerciseButton& row : history.Rows()->Rows())
            infos.append(row.ExerciseInfoText);
        return infos;
    }
};
