#pragma once

#include "backend/services/SaveSystem.h"
#include "driver/fixtures/VormackSandbox.h"
#include "model/user/LocalUser.h"
#include "support/Stepping.h"
#include "ui/dialogs/Popup.h"
#include "ui/dialogs/StringPopup.h"
#include "vormack/picker/ExercisePickerWindow.h"
#include "vormack/plans/VormackChangeEditor.h"
#include "vormack/plans/VormackSelectEditor.h"

/// The exercise scene, with ways to make plans of library exercises and sessions of them, and answer dialogs.
class PlansSandbox : public VormackSandbox {
protected:
    /// The exercise edition, with the picker's one-time hint seen, so that the picker a new plan opens is on top.
    void StartVormack()
    {
        VormackSandbox::StartVormack();
        SaveSystem::SetBool(ExercisePickerWindow::UsedKey, true);
    }

    /// A saved plan of these library exercises, numbered in this order.
    static VormackBlueprintPtr StorePlan(const QString& name, const QStringList& exercises = {})
    {
        auto plan = std::make_shared<VormackBlueprint>();
        plan->SetName(name);
        plan->SetDirty(true);
        Exercises().AddVormack(plan);
        for (const QString& exerciseName : exercises) {
            const BaseExercisePtr base = Exercises().GetByName(exerciseName);
            if (!base)
                throw DriveError("No library exercise " + exerciseName);
            plan->Exercises.push_back(NewEntry(*base, int(plan->Exercises.size())));
        }
        plan->SaveAllBlueprintIDs();
        return plan;
    }
    /// A plan entry as the picker makes it, not yet in any plan.
    static ExerciseBlueprintPtr NewEntry(const QString& exerciseName)
    {
        const BaseExercisePtr base = Exercises().GetByName(exerciseName);
        if (!base)
            throw DriveError("No library exercise " + exerciseName);
        ExerciseBlueprintPtr entry = NewEntry(*base, -1);
        Exercises().AddObject(entry);
        return entry;
    }
    static ExerciseBlueprintPtr NewEntry(const BaseExercise& base, int index)
    {
        auto entry = std::make_shared<ExerciseBlueprint>(base);
        entry->SetExerciseOrderIndex(index);
        entry->SetDirty(true);
        return entry;
    }
    /// An ended session of the plan.
    static ExerciseLogPtr StoreSession(const VormackBlueprint& plan, DateTime start)
    {
        auto session = std::make_shared<ExerciseLog>(plan);
        session->SetStartExerciseDate(start);
        session->SetExerciseLogActive(false);
        session->SetDirty(true);
        Sessions().AddObject(session);
        return session;
    }

    static VormackSelectEditor& Home()
    {
        Bar().PopToDefault();
        StepFrames(2);
        // As though it were uncovered, for the plans stored while it was on top.
        Top<VormackSelectEditor>().AttemptRefresh();
        return Top<VormackSelectEditor>();
    }
    /// The editor on the plan, as its row's edit button opens it.
    static VormackChangeEditor& Edit(const VormackBlueprintPtr& plan)
    {
        LocalUser::Instance->CurrentVormack = plan;
        Bar().PushVormackChanger();
        StepFrames(3);
        return Editor();
    }
    /// The plan editor on the stack, under the picker that a new plan opens over it.
    static VormackChangeEditor& Editor()
    {
        if (auto* editor = Bar().FindOnStack<VormackChangeEditor>())
            return *editor;
        throw DriveError("No plan editor on the stack");
    }
    /// The names of the editor's rows, top down.
    static QStringList Names(const VormackChangeEditor& editor)
    {
        QStringList names;
        for (const VormackExerciseButton* row : editor.Rows())
            names.append(row->Text());
        return names;
    }
    static QList<int> Indexes(const std::vector<ExerciseBlueprintPtr>& entries)
    {
        QList<int> indexes;
        for (const ExerciseBlueprintPtr& entry : entries)
            indexes.append(entry->ExerciseOrderIndex());
        return indexes;
    }
    /// Presses the button of the dialog on top.
    static void Answer(int button)
    {
        Top<Popup>().ButtonPressed(button);
        StepFrames(3);
    }
    static bool Has(const QString& id) { return Exercises().HasObject(id); }
};
