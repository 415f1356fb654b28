/*
 * Gives the session tests their common ground: it starts the program, builds a plan from library
 * exercises, opens the session screen and works its rows and popups. The usual order is MakePlan,
 * then OpenSession, then Row to reach an exercise by name. The helpers share state through the
 * program's global accessors, the current plan above all, so a second MakePlan changes which plan
 * is current.
 */
#pragma once

#include "backend/account/ConnectionMonitor.h"
#include "driver/fixtures/VormackSandbox.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "support/Stepping.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/Popup.h"
#include "ui/stack/ScreenRegistry.h"
#include "vormack/session/ExerciseButton.h"
#include "vormack/session/SetRecorder.h"
#include "vormack/session/VormackGrid.h"

/// The exercise scene on a returning user without an account, with plans made from the packed library.
class SessionFixture : public VormackSandbox {
protected:
    void SetUp() override { StartVormack(); }

    // An aggregate, so a test names only the fields that matter to it, in the order declared here.
    // The rest gives 3 sets of 10 with no raise.
    struct Goals {
        QString name;
        int sets = 3;
        int reps = 10;
        QString increment = "Reps";
        float amount = 0;
        int order = -1;
    };

    /// A plan of library exercises with these goals, made current as the plan list does.
    static VormackBlueprintPtr MakePlan(const std::vector<Goals>& exercises, const QString& name = "Leg Day")
    {
        auto plan = std::make_shared<VormackBlueprint>();
        plan->SetName(name);
        for (const Goals& goals : exercises) {
            const BaseExercisePtr exercise = Exercises().GetByName(goals.name);
            // An unknown name stops the test by exception, because ASSERT macros cannot be used in
            // a function that returns a value.
            if (!exercise)
                throw DriveError("No library exercise " + goals.name);
            auto entry = std::make_shared<ExerciseBlueprint>(*exercise);
            entry->SetGoalSets(goals.sets);
            entry->SetGoalReps(goals.reps);
            entry->SetIncrementType(goals.increment);
            entry->SetIncrementAmount(goals.amount);
            entry->SetExerciseOrderIndex(goals.order);
            plan->Exercises.push_back(entry);
        }
        // Runs after the loop, so that the plan's list of ids covers all its entries.
        plan->SaveAllBlueprintIDs();
        Exercises().AddVormack(plan);
        LocalUser::Instance->CurrentVormack = plan;
        return plan;
    }

    /// Opens the session screen and runs until its set-up is over.
    static VormackGrid& OpenSession()
    {
        Bar().PushVormackGrid();
        StepFrames(2);
        VormackGrid& grid = Top<VormackGrid>();
        // A new screen may still be making its session, and its rows are not to be relied on
        // before that has ended.
        if (!RunUntil([&grid] { return !grid.SettingUp(); }, 30))
            throw DriveError("The session's set-up did not end");
        StepFrames(2);
        return grid;
    }

    // The reference lasts until the rows are rebuilt, which happens when a popup over the grid
    // closes. Look the row up again after that.
    static ExerciseButton& Row(VormackGrid& grid, const QString& name)
    {
        for (ExerciseButton* row : grid.Buttons()) {
            if (row->Name() == name)
                return *row;
        }
        throw DriveError("No row " + name);
    }
    static QStringList Names(const VormackGrid& grid)
    {
        QStringList names;
        for (const ExerciseButton* row : grid.Buttons())
            names.append(row->Name());
        return names;
    }
    /// Records these repetitions into the row's sets, as typed.
    static void Record(ExerciseButton& row, const QList<float>& reps)
    {
        // Fills from the first set on; a shorter list leaves the later sets alone. A list longer
        // than the row's sets would index past the end.
        for (qsizetype i = 0; i < reps.size(); ++i)
            row.SetRecorders()[size_t(i)]->ValSet(reps[i]);
        StepFrames(2);
    }
    // In the two-button questions position 1 declines and position 2 confirms.
    static void Answer(int position)
    {
        Top<Popup>().ButtonPressed(position);
        StepFrames(2);
    }
    static void Enter(const QString& number)
    {
        Top<NumberPopupText>().SetText(number);
        Top<NumberPopupText>().Complete();
        StepFrames(2);
    }
    static ExerciseLogPtr Latest() { return Sessions().LatestExerciseLog(); }
};
