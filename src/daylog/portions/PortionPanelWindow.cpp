/*
 * Shows one food with its portion wheels and hands food, servings and unit to FoodLogging when the
 * user logs it. The panel stores no state of its own: the meal is read from FoodLogging and set
 * through MealChoice, and favorites are looked up by food ID in LocalUser. Changes that the base
 * window does not see, such as a new meal or favorite, are announced by emitting changed here.
 */
#include "daylog/portions/PortionPanelWindow.h"

#include "catalogue/nutrition/NutritionEditorWindow.h"
#include "common/logging/FoodLogging.h"
#include "daylog/meals/MealCreatorWindow.h"
#include "daylog/portions/MealChoice.h"
#include "model/food/CustomFood.h"
#include "model/food/Meal.h"
#include "model/food/QuickFoods.h"
#include "model/user/LocalUser.h"
#include "ui/stack/UIManager.h"

void PortionPanelWindow::SetUpPortionWindow(const FoodPtr& food)
{
    if (!food)
        return;
    ShowFood(food);
    if (FoodLogging::Instance)
        FoodLogging::Instance->NotePortionOpened();
}

void PortionPanelWindow::ShowFood(const FoodPtr& food)
{
    SetFood(food);
    // The empty unit makes the handler fall back on the unit last logged for this food, which
    // EatFood stores below.
    ScrollHandler->SetPortionDefault(1, true, {});
}

QString PortionPanelWindow::EatButtonText() const
{
    return IsWater() || (Food() && Food()->IsDrink()) ? "Drink" : "Log Food";
}

QString PortionPanelWindow::CurrentMeal() const
{
    return FoodLogging::Instance ? FoodLogging::Instance->CurrentMeal() : QString();
}

bool PortionPanelWindow::IsFavorite() const
{
    return Food() && LocalUser::Instance && LocalUser::Instance->IsFavorite(Food()->ID());
}

bool PortionPanelWindow::IsSourceShown() const
{
    // The class name must match exactly, so a food whose class reports another name shows no
    // source.
    return Food() && !IsWater() && Food()->ServerClassName() == BaseFood::ClassName();
}

bool PortionPanelWindow::IsEditable() const
{
    // The app's own quick foods and water are not the user's to change.
    return Food() && !QuickFoods::IsQuick(Food()->ID());
}

QString PortionPanelWindow::EditText() const
{
    return std::dynamic_pointer_cast<Meal>(Food()) ? "Edit meal" : "Edit food";
}

void PortionPanelWindow::SetMeal(const QString& mealType)
{
    MealChoice::SetOnGrid(mealType);
    emit changed();
}

void PortionPanelWindow::ToggleFavorite()
{
    if (IsFavorite())
        LocalUser::Instance->RemoveFavorite(Food()->ID());
    else if (Food())
        LocalUser::Instance->AddFavorite(Food()->ID());
    emit changed();
}

void PortionPanelWindow::EditFoodTapped()
{
    const FoodPtr food = Food();
    if (!IsEditable() || Supressed())
        return;
    if (const auto meal = std::dynamic_pointer_cast<Meal>(food)) {
        auto* creator = Manager()->Push<MealCreatorWindow>();
        creator->LoadMeal(meal);
        creator->OpenInFoodGrid = true;
        return;
    }
    auto* editor = Manager()->Push<NutritionEditorWindow>();
    if (!editor)
        return;
    editor->OpenInFoodGrid = true;
    if (std::dynamic_pointer_cast<CustomFood>(food)) {
        // This changes the shared food object itself and not a copy, so whoever else holds the
        // food sees the weight preference too.
        food->SetServingTypePrefIsWeight(true);
        editor->SetEditedFood(food);
    } else {
        // A catalogue food is replaced by the user's own copy, and hidden once that is saved.
        editor->NewFoodFromBase = food->ID();
        editor->SetEditedFood(std::make_shared<CustomFood>(food));
    }
}

void PortionPanelWindow::EatFood()
{
    // A second press while the panel slides away must not log the food again.
    if (!IsOnStack() || !CanSubmit() || !FoodLogging::Instance)
        return;
    // Read once, so that the logged entry and the remembered unit agree.
    const QString unit = ScrollHandler->MeasurementSelected();
    FoodLogging::Instance->EatFood(Food(), Portion(), unit, true);
    PortionUnits::SetLastUsed(Food()->ID(), unit);
    PopToDefault();
}
