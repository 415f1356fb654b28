#pragma once

#include "backend/account/ConnectionMonitor.h"
#include "backend/services/SaveSystem.h"
#include "driver/fixtures/VormackSandbox.h"
#include "model/user/LocalUser.h"
#include "support/FaultyProxy.h"
#include "support/Stepping.h"
#include "ui/dialogs/ListSelectionPopup.h"
#include "ui/dialogs/Popup.h"
#include "ui/stack/ScreenRegistry.h"
#include "vormack/picker/ExerciseDescriptionPopup.h"
#include "vormack/picker/ExercisePickerWindow.h"

/// Takes the plan entries as the plan editor does, as a screen on the stack.
class FakeEditor : public UIState, public ExerciseReceiver {
    Q_OBJECT
public:
    void AddToCurrentExercises(const ExerciseBlueprintPtr& blueprint) override { Received.push_back(blueprint); }
    std::vector<ExerciseBlueprintPtr> Received;
};

/// The exercise scene with the picker opened over its home.
class PickerFixture : public VormackSandbox {
protected:
    void SetUp() override
    {
        RegisterFakeEditor();
        StartVormack();
    }
    static void RegisterFakeEditor()
    {
        ScreenRegistry::Instance().Add({"FakeEditor", [] { return new FakeEditor; }, {}, ScreenOptions::Page(), {}});
    }

    /// The picker with the hint already seen; from an editor when one is given.
    static ExercisePickerWindow& OpenPicker(bool hintSeen = true, FakeEditor* editor = nullptr)
    {
        SaveSystem::SetBool(ExercisePickerWindow::UsedKey, hintSeen);
        // The picker is handed its editor as the plan editor's push hands it over.
        Bar().PushExerciseSelector(nullptr);
        if (editor)
            Picker().SetChangeEditor(editor, editor);
        StepFrames(3);
        return Picker();
    }
    static ExercisePickerWindow& Picker()
    {
        for (UIState* screen : Bar().Stack()) {
            if (auto* picker = qobject_cast<ExercisePickerWindow*>(screen))
                return *picker;
        }
        throw DriveError("No exercise picker on the stack");
    }
    static bool PickerOpen()
    {
        return std::ranges::any_of(Bar().Stack(),
                                   [](UIState* screen) { return qobject_cast<ExercisePickerWindow*>(screen); });
    }
    static FakeEditor& PushEditor()
    {
        auto* editor = static_cast<FakeEditor*>(Bar().Push("FakeEditor"));
        StepFrames(2);
        return *editor;
    }

    static QStringList Shown(const ExercisePickerWindow& picker)
    {
        QStringList names;
        for (int row = 0; row < picker.Rows()->Count(); ++row)
            names.append(picker.Rows()->At(row)->Name());
        return names;
    }
    /// Taps the shown row of that name.
    static void Choose(ExercisePickerWindow& picker, const QString& name)
    {
        const QStringList names = Shown(picker);
        const int row = int(names.indexOf(name));
        if (row < 0)
            throw DriveError(name + " is not shown");
        picker.Tapped(row);
    }

    static CustomExercisePtr AddCustom(const QString& name, const QString& category, bool bodyWeight = false)
    {
        auto exercise = std::make_shared<CustomExercise>(name, category, false, bodyWeight, 3, 8, 50, 1, 10, 1,
                                                         QString(), QString());
        exercise->SetDirty(true);
        Exercises().AddObject(exercise);
        return exercise;
    }

    /// A running session of a new plan, with two exercises done already.
    static ExerciseLogPtr RunSession()
    {
        auto plan = std::make_shared<VormackBlueprint>();
        plan->SetName("Legs");
        plan->SetDirty(true);
        Exercises().AddVormack(plan);
        LocalUser::Instance->CurrentVormack = plan;
        auto session = std::make_shared<ExerciseLog>(*plan);
        session->SetExerciseLogActive(true);
        session->SetExerciseInstanceIDs({"first", "second"});
        session->SetDirty(true);
        Sessions().AddObject(session);
        Sessions().SetLatestExerciseLogID(session->UniqueID());
        return session;
    }
};
