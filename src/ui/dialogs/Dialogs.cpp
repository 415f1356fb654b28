#include "ui/dialogs/Dialogs.h"

void RegisterDialogs(ScreenRegistry&) {}
