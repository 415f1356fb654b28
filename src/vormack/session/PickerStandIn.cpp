#include "vormack/navigation/VormackToolbar.h"

// Until the exercise picker's own pushes are in, the session reaches the picker by its screen name when it is there.
void VormackToolbar::PushExerciseSelector(VormackChangeEditor* /*editor*/)
{
    if (HasScreen("ExercisePickerWindow") && !IsOnTop("ExercisePickerWindow"))
        Push("ExercisePickerWindow");
}
