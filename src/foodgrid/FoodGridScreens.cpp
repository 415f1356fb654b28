#include "foodgrid/FoodGridScreens.h"

#include "foodgrid/FoodGrid.h"
#include "foodgrid/editor/FoodGridEditorWindow.h"
#include "ui/stack/ScreenRegistry.h"

void RegisterFoodGridScreens(ScreenRegistry& registry)
{
    registry.Add<FoodGrid>("Kindora.FoodGrid", ScreenOptions::Tab());
    registry.Add<FoodGridEditorWindow>("Kindora.FoodGrid");
}
