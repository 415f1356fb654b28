#pragma once

#include "driver/fixtures/IldrunSandbox.h"
#include "support/Stepping.h"
#include "ui/dialogs/Dialogs.h"

/// The fast scene for the history and the comparison.
class HistorySandbox : public IldrunSandbox {
protected:
    static void Answer(int button)
    {
        Top<Popup>().ButtonPressed(button);
        StepFrames(2);
    }
};
