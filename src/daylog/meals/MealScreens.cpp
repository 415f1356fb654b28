#include "daylog/meals/MealScreens.h"

#include "daylog/meals/MealCreatorWindow.h"
#include "model/food/FoodDatabase.h"
#include "ui/stack/ScreenRegistry.h"

void RegisterMealScreens(ScreenRegistry& registry)
{
    // Neither a swipe nor the bottom bar may drop an unsaved meal without the question.
    const ScreenOptions guarded{.swipeBack = false, .coversChrome = true};
    registry.Add<MealCreatorWindow>("Kindora.DayLog", guarded, [](MealCreatorWindow* window) {
        const auto meal = std::make_shared<Meal>();
        meal->SetDisplayName("Sunday Breakfast");
        meal->SetIconName("bacon");
        meal->SetNumberOfServings(2);
        for (const char* name : {"Egg", "Bacon", "Avocado", "Banana"})
            meal->AddFood(EatenFood(FoodDatabase::Instance->FindBaseFoodByName(name), 2, {}));
        window->LoadMeal(meal);
    });
}
