#pragma once

#include "driver/fixtures/EditionSteps.h"
#include "driver/fixtures/VormackSandbox.h"
#include "model/user/LocalUser.h"
#include "support/Stepping.h"
#include "ui/dialogs/Popup.h"
#include "ui/stack/ScreenRegistry.h"
#include "vormack/menu/VormackMainMenu.h"

/// The exercise scene for the tests of its menu, help, settings and account.
class MenuFixture : public EditionSteps<VormackSandbox> {
protected:
    static VormackMainMenu& OpenMenu()
    {
        Bar().PushMainMenu();
        StepFrames(2);
        return Top<VormackMainMenu>();
    }
};
