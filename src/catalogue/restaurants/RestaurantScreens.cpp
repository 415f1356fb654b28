/*
 * Registers the restaurant browser twice with made-up data: once on its list of brands and once on
 * a sample brand's menu. Both set-up callbacks use the viewer's Show functions, which fill the
 * page without a server request and mark the brands as given, so that Start does not load them.
 */
#include "catalogue/restaurants/RestaurantScreens.h"

#include "catalogue/restaurants/RestaurantViewerWindow.h"
#include "ui/stack/ScreenRegistry.h"

namespace {

const QString SampleBrand = "Harbor Grill";

std::vector<BrandedFoodPtr> SampleMenu()
{
    struct Item {
        const char* name;
        int calories;
        float carbs;
        float fat;
        float protein;
    };
    // Each name starts with the brand, which the menu buttons strip: "Harbor Grill Sweet Potato
    // Fries" shows as "Sweet Potato Fries".
    const Item items[]{
        {"Harbor Grill Burger", 640, 42, 34, 36},
        {"Harbor Grill Clam Chowder, Cup", 230, 18, 13, 9},
        {"Harbor Grill Fish Tacos (2)", 480, 44, 22, 26},
        {"Harbor Grill Garden Salad with Lemon Vinaigrette, no croutons", 150, 12, 10, 3},
        {"Harbor Grill", 410, 30, 20, 24},
        {"Harbor Grill Sweet Potato Fries", 360, 48, 17, 4},
    };
    std::vector<BrandedFoodPtr> menu;
    for (const Item& item : items) {
        const auto food = std::make_shared<BrandedFood>();
        // The id is built from the name, so it is the same on every run and distinct as long as
        // the names differ.
        food->SetID(QString("sample-") + item.name);
        food->SetDisplayName(item.name);
        food->SetCalories(item.calories);
        food->SetCarbs(item.carbs);
        food->SetFat(item.fat);
        food->SetProtein(item.protein);
        menu.push_back(food);
    }
    return menu;
}

} // namespace

void RegisterRestaurantScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Catalogue";
    registry.Add<RestaurantViewerWindow>(module, ScreenOptions::Page(), [](RestaurantViewerWindow* viewer) {
        // The order here does not matter, since ShowRestaurants sorts the names.
        viewer->ShowRestaurants({"Taco Trail", SampleBrand, "Maple Street Diner", "Noodle Barn", "Pizza Piazza",
                                 "Sunny Side Cafe", "Brimwell Pantry"});
    });
    // A brand's menu, with one item that is just the brand's name and one whose name is cut.
    registry.AddAs<RestaurantViewerWindow>("RestaurantMenu",
                                           ScreenRegistry::ViewUrl(module, "RestaurantViewerWindowView"),
                                           ScreenOptions::Page(), [](RestaurantViewerWindow* viewer) {
                                               // The brands come first because ShowRestaurants
                                               // clears the selected brand; called after ShowMenu,
                                               // it would leave the brand page showing. They also
                                               // give the back button a list to return to.
                                               viewer->ShowRestaurants({SampleBrand});
                                               viewer->ShowMenu(SampleBrand, SampleMenu());
                                           });
}
