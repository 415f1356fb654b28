/*
 * Adds the catalogue's screens to the registry under one module name, and leaves the restaurant
 * screens to their own function. The editor and the nutrition chooser also get a callback that
 * fills the window it is given with sample content, so that they have a food or a list to show.
 */
#include "catalogue/CatalogueScreens.h"

#include "catalogue/nutrition/NutritionEditorWindow.h"
#include "catalogue/nutrition/VerifyNutritionWindow.h"
#include "catalogue/restaurants/RestaurantScreens.h"
#include "catalogue/scanner/ScannerWindow.h"
#include "model/food/BrandedFood.h"
#include "model/food/CustomFood.h"
#include "model/food/FoodDatabase.h"
#include "ui/stack/ScreenRegistry.h"

namespace {

const QString Module = QStringLiteral("Kindora.Catalogue");

std::shared_ptr<BrandedFood> SampleBrandedFood(const QString& name, int calories, float carbs, float fat, float protein,
                                               float grams)
{
    auto food = std::make_shared<BrandedFood>();
    food->SetDisplayName(name);
    food->SetCategory("Snacks");
    food->SetCalories(calories);
    food->SetCarbs(carbs);
    food->SetFat(fat);
    food->SetProtein(protein);
    // Derived, so that the samples need no figure of their own for it: 38 g of carbohydrate gives
    // 4.75 g of fiber.
    food->SetFiber(carbs / 8);
    food->SetServingSizeWeight(grams);
    food->SetServingSizeLabelWeight("g");
    food->SetIconName("granola");
    return food;
}

} // namespace

void RegisterCatalogueScreens(ScreenRegistry& registry)
{
    registry.Add<NutritionEditorWindow>(Module, ScreenOptions::FullPage(), [](NutritionEditorWindow* window) {
        // Null when there is no database or it has no such food; a blank custom food then takes
        // the name instead.
        const FoodPtr base = FoodDatabase::Instance ? FoodDatabase::Instance->FindBaseFoodByName("Banana") : nullptr;
        auto food = base ? std::make_shared<CustomFood>(base) : std::make_shared<CustomFood>();
        if (!base)
            food->SetDisplayName("Banana");
        // Makes the editor treat the food as begun in a food grid, which decides where a save or a
        // cancelled name leads.
        window->OpenInFoodGrid = true;
        window->SetEditedFood(food);
    });
    registry.Add<VerifyNutritionWindow>(Module, ScreenOptions::Page(), [](VerifyNutritionWindow* window) {
        window->LoadResults({SampleBrandedFood("Crunchy Oat Granola - 55 g", 240, 38, 8, 6, 55),
                             SampleBrandedFood("Crunchy Oat Granola", 230, 36, 7.5f, 6.5f, 50),
                             SampleBrandedFood("Honey Oat Clusters", 210, 33, 6, 5, 28)},
                            "0123456789012");
    });
    RegisterRestaurantScreens(registry);
    registry.Add<ScannerWindow>(Module, ScreenOptions::FullPage());
}
