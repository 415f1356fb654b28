/*
 * Registers the portion screens and dialogs with the screen registry, each with a function that
 * fills it with sample content. Pages take a sample food looked up by name in the catalogue, while
 * dialogs get fixed numbers, texts or a label.
 */
#include "daylog/portions/PortionScreens.h"

#include "common/portions/PortionPopup.h"
#include "daylog/portions/MealPortionWindow.h"
#include "daylog/portions/MealTimeSelectionPopup.h"
#include "daylog/portions/PortionPanelWindow.h"
#include "daylog/portions/PortionPanelWindowV8.h"
#include "daylog/portions/QuickPortionPopup.h"
#include "daylog/portions/v9QuickPortionPopup.h"
#include "model/food/FoodDatabase.h"
#include "ui/stack/ScreenRegistry.h"

namespace {

FoodPtr SamplePortionFood(const QString& name)
{
    // Gives null without a database, so the functions below must hand the result only to set-up
    // methods that cope with a missing food.
    return FoodDatabase::Instance ? FoodDatabase::Instance->FindBaseFoodByName(name) : nullptr;
}

} // namespace

void RegisterPortionScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.DayLog";
    const ScreenOptions dialog = ScreenOptions::Dialog();

    registry.Add<PortionPanelWindow>(module, ScreenOptions::Page(), [](PortionPanelWindow* panel) {
        // With a null food the set-up returns at once, and the panel stays without one.
        panel->SetUpPortionWindow(SamplePortionFood("Banana"));
    });
    registry.Add<PortionPanelWindowV8>(module, ScreenOptions::Page(), [](PortionPanelWindowV8* panel) {
        panel->SetUpPortionWindow(SamplePortionFood("Banana"));
    });
    registry.Add<MealPortionWindow>(module, ScreenOptions::FullPage(), [](MealPortionWindow* window) {
        window->SetUpPortionWindow(SamplePortionFood("Avocado"), false);
    });
    // The view's name is not simply the type's name with a suffix, so the URL is spelled out.
    registry.AddAs<v9QuickPortionPopup>("v9QuickPortionPopup",
                                        ScreenRegistry::ViewUrl(module, "V9QuickPortionPopupView"), dialog,
                                        [](v9QuickPortionPopup* popup) { popup->SetTextInput(24, 7.5f, 30); });
    registry.AddAs<v8QuickPortionPopup>("v8QuickPortionPopup", ScreenRegistry::ViewUrl(module, "QuickPortionPopupView"),
                                        dialog, [](v8QuickPortionPopup* popup) {
                                            popup->SetMessage("Grams of carbs to add...");
                                            popup->StartingValue = 1;
                                        });
    // Registered under the common module and not under the one named above.
    registry.Add<PortionPopup>("Kindora.Common", dialog, [](PortionPopup* popup) { popup->Setup(1.5f, "cup"); });
    registry.Add<MealTimeSelectionPopup>(module, dialog,
                                         [](MealTimeSelectionPopup* popup) { popup->SelectButton("Lunch"); });
}
