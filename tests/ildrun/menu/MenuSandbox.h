#pragma once

#include "driver/fixtures/EditionSteps.h"
#include "driver/fixtures/IldrunSandbox.h"
#include "model/user/LocalUser.h"
#include "support/Stepping.h"
#include "ui/dialogs/Popup.h"
#include "ui/stack/ScreenRegistry.h"

/// The fast scene for the menu's tests.
class MenuSandbox : public EditionSteps<IldrunSandbox> {};
