#include "foodgrid/FoodGridScreens.h"

#include "foodgrid/FoodGrid.h"
#include "foodgrid/editor/FoodGridEditorWindow.h"
#include "foodgrid/v8FoodGrid.h"
#include "foodgrid/v9FoodGrid.h"
#include "ui/stack/ScreenRegistry.h"

void RegisterFoodGridScreens(ScreenRegistry& registry)
{
    registry.Add<FoodGrid>("Kindora.FoodGrid", ScreenOptions::Tab());
    // The older grid differs in its data, and is drawn by the same view.
    registry.AddAs<v8FoodGrid>("v8FoodGrid", ScreenRegistry::ViewUrl("Kindora.FoodGrid", "FoodGridView"),
                               ScreenOptions::Tab());
    // No scene opens the alternate grid.
    registry.AddAs<v9FoodGrid>("v9FoodGrid", ScreenRegistry::ViewUrl("Kindora.FoodGrid", "FoodGridView"),
                               ScreenOptions::Tab());
    registry.Add<FoodGridEditorWindow>("Kindora.FoodGrid");
}
