#pragma once

// All that a screen needs to open the common dialogs through its manager.
#include "ui/dialogs/ListSelectionPopup.h"
#include "ui/dialogs/StringPopup.h"
#include "ui/dialogs/numbers/DateTimePicker.h"
#include "ui/dialogs/numbers/NumberPopupText.h"
#include "ui/stack/UIManager.h"

/// Adds the templates of the common dialogs, which every scene's manager opens.
void RegisterDialogs(ScreenRegistry& registry);
