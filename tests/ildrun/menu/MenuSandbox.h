#pragma once

#include "driver/fixtures/IldrunSandbox.h"
#include "model/user/LocalUser.h"
#include "support/Stepping.h"
#include "ui/dialogs/Popup.h"
#include "ui/stack/ScreenRegistry.h"

/// The fast scene for the menu's tests.
class MenuSandbox : public IldrunSandbox {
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
};
