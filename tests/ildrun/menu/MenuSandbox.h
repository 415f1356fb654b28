#pragma once

#include "driver/fixtures/IldrunSandbox.h"
#include "model/user/LocalUser.h"
#include "support/Stepping.h"
#include "ui/dialogs/Popup.h"
#include "ui/stack/ScreenRegistry.h"

/// The fast scene for the menu's tests. Where the fast picker is not part of the build, a plain screen takes its place
/// as the scene's home, and the picker replaces it as soon as it is registered.
class MenuSandbox : public IldrunSandbox {
protected:
    MenuSandbox()
    {
        ScreenRegistry& registry = ScreenRegistry::Instance();
        if (!registry.Find("SelectScreen"))
            registry.AddAs<UIState>("SelectScreen", ScreenRegistry::ViewUrl("Kindora.Driver", "ControlsGallery"),
                                    ScreenOptions::Tab());
    }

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
