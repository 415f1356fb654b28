/*
 * Registers the food window, with a callback that gives an empty database sample foods and a meal
 * and then refreshes the window. The samples are stored through the same AddObject call as the
 * foods that a user enters.
 */
#include "daylog/myfoods/MyFoodsScreens.h"

#include "daylog/myfoods/CustomFoodWindow.h"
#include "model/food/FoodDatabase.h"
#include "ui/stack/ScreenRegistry.h"

namespace {

struct SampleFood {
    const char* name;
    const char* picture;
    int calories;
    float carbs;
    float fat;
    float protein;
    const char* barcode;
};

/// Gives a user without foods of their own a few of each kind, and leaves any other as they are.
void StoreSampleFoods()
{
    // The food database must exist by the time this runs.
    FoodDatabase& foods = *FoodDatabase::Instance;
    if (foods.TotalCustomFoodsAndMeals() > 0)
        return;
    // The barcode sorts the samples into groups: the three without one land under "Custom Foods",
    // the two with one under "Scanned Foods".
    const SampleFood samples[]{
        {"Grandma's Chili", "chili", 320, 24, 14, 26, ""},
        {"Overnight Oats", "oatmeal", 280, 40, 8, 12, ""},
        {"Protein Pancakes", "", 240, 22, 6, 24, ""},
        {"Rolled Oats", "oatmeal", 150, 27, 2.5f, 5, "001234567895"},
        {"Dark Chocolate Bar, No Sugar Added", "dark-chocolate", 170, 18, 13, 3, "4006381333931"},
    };
    for (const SampleFood& sample : samples) {
        const auto food = std::make_shared<CustomFood>();
        // The ID is built from the name, as in "sample-Rolled Oats", so two samples must not share
        // a name.
        food->SetID(QString("sample-") + sample.name);
        food->SetDisplayName(sample.name);
        food->SetIconName(sample.picture);
        food->SetCalories(sample.calories);
        food->SetCarbs(sample.carbs);
        food->SetFat(sample.fat);
        food->SetProtein(sample.protein);
        food->SetUPC(sample.barcode);
        food->SetDirty(true);
        foods.AddObject(food);
    }
    const auto meal = std::make_shared<Meal>();
    meal->SetDisplayName("Sunday Breakfast");
    meal->SetIconName("bacon");
    // The ingredients are looked up in the database by the IDs "egg" and "bacon", not created
    // here.
    meal->SetFoods({EatenFood(foods.GetObject("egg"), 2, {}), EatenFood(foods.GetObject("bacon"), 2, {})});
    meal->SetDirty(true);
    foods.AddObject(meal);
}

} // namespace

void RegisterMyFoodsScreens(ScreenRegistry& registry)
{
    registry.Add<CustomFoodWindow>("Kindora.DayLog", ScreenOptions::Page(), [](CustomFoodWindow* window) {
        // The samples come first, since the refresh reads what the database holds at that moment.
        StoreSampleFoods();
        window->RefreshUI();
    });
}
