#pragma once

#include "driver/fixtures/VormackSandbox.h"
#include "model/user/LocalUser.h"
#include "support/Stepping.h"
#include "ui/dialogs/Popup.h"
#include "ui/stack/ScreenRegistry.h"
#include "vormack/menu/VormackMainMenu.h"

/// The exercise scene for the tests of its menu, help, settings and account.
class MenuFixture : public VormackSandbox {
protected:
    static LocalUser& User() { return *LocalUser::Instance; }

    /// A dialog's title and text.
    using Words = std::pair<QString, QString>;

    /// The message or question on top.
    static Words Said()
    {
        const Popup& popup = Top<Popup>();
        return {popup.Title(), popup.Message()};
    }
    /// Presses a button of the dialog on top, by its position from 1, and lets the answer arrive.
    static void Answer(int button)
    {
        Top<Popup>().ButtonPressed(button);
        StepFrames(3);
    }

    static VormackMainMenu& OpenMenu()
    {
        Bar().PushMainMenu();
        StepFrames(2);
        return Top<VormackMainMenu>();
    }
};
