/*
 * Opens the exercise picker and the description popup by pushing a screen by name, and hands the
 * new screen its data if the cast to its type succeeds.
 */
#include "vormack/navigation/VormackToolbar.h"
#include "vormack/picker/ExerciseDescriptionPopup.h"
#include "vormack/picker/ExercisePickerWindow.h"
#include "vormack/plans/VormackChangeEditor.h"

void VormackToolbar::PushExerciseSelector(VormackChangeEditor* editor)
{
    // Without this a second tap would stack another picker on the first.
    if (IsOnTop("ExercisePickerWindow"))
        return;
    // Without an editor the picker adds to the running session.
    if (auto* picker = qobject_cast<ExercisePickerWindow*>(Push("ExercisePickerWindow")))
        picker->SetChangeEditor(editor, editor);
}

void VormackToolbar::ShowExerciseDescription(const BaseExercisePtr& exercise)
{
    if (!exercise)
        return;
    if (auto* popup = qobject_cast<ExerciseDescriptionPopup*>(Push("ExerciseDescriptionPopup")))
        popup->SetUpDescription(exercise->DisplayName(), exercise->Description(), exercise->GetSprite().Url());
}
