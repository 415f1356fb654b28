/*
 * Registers the shared food picker and the shared nutrition popup, each with a function that fills
 * it from a made-up friend. Both functions build their own sample through the same helpers, so the
 * two screens share no records.
 */
#include "friends/FriendsScreens.h"

#include "friends/CustomFoodPickerWindow.h"
#include "friends/SharedNutritionPopup.h"
#include "ui/stack/ScreenRegistry.h"

namespace {

// Carbs and fat are derived from the calories, so a caller gives just calories and protein: 230
// calories yield about 19.17 carbs and 5.75 fat.
FriendFoodPtr SampleFood(const QString& id, const QString& name, const QString& icon, int calories, float protein)
{
    auto food = std::make_shared<FriendFood>();
    food->SetID(id);
    food->SetDisplayName(name);
    food->SetIconName(icon);
    food->SetCalories(calories);
    food->SetProtein(protein);
    food->SetCarbs(float(calories) / 12);
    food->SetFat(float(calories) / 40);
    food->SetServingSizeWeight(100);
    food->SetServingSizeLabelWeight("g");
    return food;
}

/// A friend who shares three foods and a meal made of two of them.
FriendCardPtr SampleFriend()
{
    auto card = std::make_shared<FriendCard>("sample|maria.lopez@example.org|Maria Lopez");
    card->State = FriendCard::FriendState::Friends;
    card->CustomFoods = std::vector<FriendFoodPtr>{
        SampleFood("sample-soup", "Grandma's Lentil Soup", "pot-of-food", 230, 14),
        SampleFood("sample-granola", "Honey Almond Granola", "granola", 190, 5.5f),
        SampleFood("sample-tortilla", "Spanish Tortilla with Potatoes and Onions", "cooking", 310, 12.3f),
    };
    auto meal = std::make_shared<FriendMeal>();
    meal->SetID("sample-lunch");
    meal->SetDisplayName("Sunday Lunch");
    meal->SetIconName("bowl-with-spoon");
    // The parts name their foods by ID, so these must match IDs in the list above.
    meal->SetFoods({EatenFood("sample-soup", 1), EatenFood("sample-tortilla", 0.5f)});
    card->Meals = std::vector<FriendMealPtr>{meal};
    return card;
}

} // namespace

void RegisterFriendsScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Friends";
    registry.Add<CustomFoodPickerWindow>(module, ScreenOptions::Page(), [](CustomFoodPickerWindow* picker) {
        picker->RefreshProfileDisplay(SampleFriend());
    });
    registry.Add<SharedNutritionPopup>(module, ScreenOptions::Dialog(), [](SharedNutritionPopup* popup) {
        // The loop below reaches into the friend, so a named variable must keep it alive. Its
        // foods and meals are read without a check, so SampleFriend has to fill both.
        const FriendCardPtr sample = SampleFriend();
        UnDownloadedFoods parts;
        for (const FriendFoodPtr& food : *sample->CustomFoods)
            parts.insert(food->ID(), food);
        popup->SetupNutrition(sample->Meals->front(), false, parts);
    });
}
