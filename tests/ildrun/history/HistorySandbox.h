#pragma once

#include "app/Scenes.h"
#include "driver/fixtures/IldrunSandbox.h"
#include "ildrun/history/LogsScreen.h"
#include "support/Stepping.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/stack/ScreenRegistry.h"

/// The fast scene for the history and the comparison. While the scene has no picker to stand at the bottom of its
/// stack, a history screen stands in for it, so that the scene can start.
class HistorySandbox : public IldrunSandbox {
protected:
    void SetUp() override
    {
        IldrunSandbox::SetUp();
        RegisterScreens();
        ScreenRegistry& registry = ScreenRegistry::Instance();
        if (!registry.Find("SelectScreen"))
            registry.AddAs<LogsScreen>("SelectScreen", ScreenRegistry::ViewUrl("Kindora.Ildrun", "LogsScreenView"),
                                       ScreenOptions::Tab());
    }

    static void Answer(int button)
    {
        Top<Popup>().ButtonPressed(button);
        StepFrames(2);
    }
};
