#include "vormack/navigation/VormackToolbar.h"

void VormackToolbar::PushIconPicker(IconPickerWindow::ImagePickedFunction picked)
{
    if (auto* picker = Push<IconPickerWindow>()) {
        // The exercise pictures, not the foods that the picker offers elsewhere.
        picker->IconGroupName = "ExerciseAtlas";
        picker->ImagePickedCallback = std::move(picked);
    }
}
