#include "vormack/navigation/VormackToolbar.h"
#include "vormack/picker/ExerciseDescriptionPopup.h"
#include "vormack/picker/ExercisePickerWindow.h"

#include "base/Log.h"

void VormackToolbar::PushExerciseSelector(VormackChangeEditor* editor)
{
    if (IsOnTop("ExercisePickerWindow"))
        return;
    // The editor is one of the screens on the stack; it takes the choice through the receiver it implements.
    UIState* owner = nullptr;
    ExerciseReceiver* receiver = nullptr;
    if (editor) {
        for (UIState* screen : Stack()) {
            if (dynamic_cast<void*>(screen) == static_cast<void*>(editor)) {
                owner = screen;
                receiver = dynamic_cast<ExerciseReceiver*>(screen);
            }
        }
        if (!receiver)
            Log::Error(Log::Ui,
                       "PROGRAMMING ERROR: the plan editor that opened the exercise picker takes no exercises");
    }
    if (auto* picker = qobject_cast<ExercisePickerWindow*>(Push("ExercisePickerWindow")))
        picker->SetChangeEditor(receiver, owner);
}

void VormackToolbar::ShowExerciseDescription(const BaseExercisePtr& exercise)
{
    if (!exercise)
        return;
    if (auto* popup = qobject_cast<ExerciseDescriptionPopup*>(Push("ExerciseDescriptionPopup")))
        popup->SetUpDescription(exercise->DisplayName(), exercise->Description(), exercise->GetSprite().Url());
}
