#include "base/Log.h"
#include "vormack/navigation/VormackToolbar.h"

// The exercise picker defines these with its screens; until it is built in, the plan editor's add and info buttons
// report that it is missing.
void VormackToolbar::PushExerciseSelector(VormackChangeEditor* /*editor*/)
{
    Log::Error(Log::Ui, "There is no exercise picker in this build");
}

void VormackToolbar::ShowExerciseDescription(const BaseExercisePtr& /*exercise*/)
{
    Log::Error(Log::Ui, "There is no exercise picker in this build");
}
