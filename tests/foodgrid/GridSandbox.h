#pragma once

#include "app/Scenes.h"
#include "backend/services/SaveSystem.h"
#include "common/logging/FoodLogging.h"
#include "diet/navigation/Toolbar.h"
#include "foodgrid/FoodGrid.h"
#include "support/ModelCheck.h"
#include "support/ModelSandbox.h"
#include "ui/dialogs/Dialogs.h"

#include <gmock/gmock.h>

/// Today's diary, offline, for the food grid without a window.
class GridSandbox : public ModelSandbox {
protected:
    void SetUp() override
    {
        StartDiary();
        // The current grid's one-time notice would come before every other question of a diary of several days.
        SaveSystem::SetBool("ShowV9Features", false);
    }

    /// Opens the diet scene, and lets the grid ask its first question.
    void OpenGrid()
    {
        RegisterScreens();
        Make<FoodLogging>();
        Make<Toolbar>();
        PassTime(0.5);
        CheckModel(Browser().Tiles());
    }

    static FoodGrid& Grid() { return *FoodGrid::Instance; }
    static GridTiles& Browser() { return *Grid().Browser(); }
    static GridHeader& Header() { return *Grid().Header(); }
    static UIState* Top() { return Toolbar::Instance->CurrentState(); }

    /// The message of the dialog on top; empty without one.
    static QString Question()
    {
        const auto* dialog = qobject_cast<DialogState*>(Top());
        return dialog ? dialog->Message() : QString();
    }

    static void Answer(int button)
    {
        auto* dialog = qobject_cast<Popup*>(Top());
        ASSERT_TRUE(dialog);
        dialog->ButtonPressed(button);
        StepFrames(2);
    }

    static QStringList ShownNames()
    {
        QStringList names;
        for (int row = 0; row < Browser().Tiles()->Count(); ++row)
            names << Browser().Tiles()->At(row)->Name;
        return names;
    }
};
