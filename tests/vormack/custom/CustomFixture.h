#pragma once

#include "backend/services/IconManager.h"
#include "driver/fixtures/VormackSandbox.h"
#include "model/user/LocalUser.h"
#include "support/FaultyProxy.h"
#include "support/Stepping.h"
#include "ui/dialogs/Popup.h"
#include "ui/dialogs/StringPopup.h"
#include "ui/dialogs/choosers/IconPickerWindow.h"
#include "ui/dialogs/numbers/NumberPopupText.h"
#include "vormack/custom/CustomExerciseEditor.h"
#include "vormack/custom/CustomExerciseWizard.h"

#include <QFile>

/// The exercise scene, with ways to go through the wizard, open the list of the user's own exercises and answer
/// dialogs.
class CustomFixture : public VormackSandbox {
protected:
    static CustomExerciseWizard& OpenWizard()
    {
        Bar().PushCustomExerciseWizard();
        StepFrames(2);
        return Top<CustomExerciseWizard>();
    }
    /// To the last page, and "Save" there; true once the wizard has closed.
    [[nodiscard]] static bool Save(CustomExerciseWizard& wizard, double seconds = 5)
    {
        while (wizard.CurrentPage() < wizard.Pages().size() - 1)
            wizard.Next();
        wizard.Next();
        return RunUntil([] { return !qobject_cast<CustomExerciseWizard*>(Bar().CurrentState()); }, seconds);
    }
    static CustomExerciseEditor& OpenEditor()
    {
        Bar().PushCustomExerciseEditor();
        StepFrames(3);
        return Top<CustomExerciseEditor>();
    }
    static CustomExercisePtr AddCustom(const QString& name, ExerciseType type = ExerciseType::Strenght)
    {
        auto exercise =
            std::make_shared<CustomExercise>(name, type == ExerciseType::Cardio ? "Cardio" : "RepsAndSets", true,
                                             type == ExerciseType::BodyWeight, 4, 12, 60, 2, 25, 3, "Mine", "biceps");
        exercise->SetDirty(true);
        Exercises().AddObject(exercise);
        return exercise;
    }
    /// The one exercise of the user's own of that name, deleted or not.
    static CustomExercisePtr Named(const QString& name)
    {
        CustomExercisePtr found;
        for (const CustomExercisePtr& exercise : Exercises().CustomExercises()) {
            if (exercise->DisplayName() == name) {
                if (found)
                    throw DriveError("Two exercises named " + name);
                found = exercise;
            }
        }
        return found;
    }
    static QStringList CardTitles(const CustomExerciseEditor& editor)
    {
        QStringList titles;
        for (const CustomExerciseCard* card : editor.Cards())
            titles.append(card->CardTitle());
        return titles;
    }
    /// Types the number into the dialog on top and confirms it.
    static void Enter(const QString& number)
    {
        Top<NumberPopupText>().SetText(number);
        Top<NumberPopupText>().Complete();
        StepFrames(2);
    }
    static void Press(int button)
    {
        Top<Popup>().ButtonPressed(button);
        StepFrames(2);
    }
};
