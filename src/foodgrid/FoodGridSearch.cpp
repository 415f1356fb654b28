// What the grid does with foods that do not come from its tiles: search hits, new foods and the user's own list.
#include "base/Text.h"
#include "catalogue/ElasticFood.h"
#include "catalogue/nutrition/NutritionEditorWindow.h"
#include "catalogue/nutrition/VerifyNutritionWindow.h"
#include "foodgrid/FoodGrid.h"
#include "model/food/CustomFood.h"
#include "ui/stack/UIManager.h"

namespace {

// A later feature's screen, which this folder may open only by its name.
const QString CustomFoodScreen = "CustomFoodWindow";

} // namespace

std::shared_ptr<CustomFood> FoodGrid::SetAsBrandedFood(const ElasticFood& food)
{
    return food.ToCustomFood();
}

void FoodGrid::ShowSearchResults(const std::vector<FoodPtr>& foods)
{
    ActivateSearchTriggered = true;
    auto* cards = Manager()->Push<VerifyNutritionWindow>();
    if (!cards)
        return;
    cards->OpenedViaFoodGrid = true;
    cards->LoadResults(foods);
}

void FoodGrid::CreateFood()
{
    auto food = std::make_shared<CustomFood>();
    if (food->ID().isEmpty())
        food->SetID(NewGuid());
    auto* editor = Manager()->Push<NutritionEditorWindow>();
    if (!editor)
        return;
    editor->OpenInFoodGrid = true;
    editor->SetEditedFood(food);
}

void FoodGrid::PushCustomFoods()
{
    Manager()->Push(CustomFoodScreen);
}

bool FoodGrid::CustomFoodsOffered()
{
    return UIManager::HasScreen(CustomFoodScreen);
}
