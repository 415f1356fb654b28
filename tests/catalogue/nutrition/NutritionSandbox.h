/*
 * Builds foods from a small set of facts, stores them if asked, and opens the nutrition editor on
 * one, for the test fixtures that derive from it. A stored food goes through the same building
 * step before it enters the food database. The user, the database and the window stack are shared
 * instances reached through static pointers, so those must be set before a helper uses them.
 */
#pragma once

#include "catalogue/nutrition/NutritionEditorWindow.h"
#include "catalogue/nutrition/VerifyNutritionWindow.h"
#include "diet/navigation/Toolbar.h"
#include "driver/fixtures/DietSandbox.h"
#include "model/food/BrandedFood.h"
#include "model/food/CustomFood.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"

/// The diet scene, with foods of each kind to label, choose and edit.
class NutritionSandbox : public DietSandbox {
protected:
    static LocalUser& User() { return *LocalUser::Instance; }
    static FoodDatabase& Foods() { return *FoodDatabase::Instance; }
    static UIManager& Stack() { return *Toolbar::Instance; }

    struct Facts {
        int calories = 100;
        float carbs = 10;
        float fat = 5;
        float protein = 8;
        float fiber = 2;
        float grams = 40;
        QString unit = "g";
    };

    // The short form is an overload because a default argument of Facts() would need the member
    // initialisers of Facts before the enclosing class is complete, which compilers reject.
    template <class T = CustomFood>
    static std::shared_ptr<T> MakeFood(const QString& name)
    {
        return MakeFood<T>(name, Facts());
    }

    template <class T = CustomFood>
    static std::shared_ptr<T> MakeFood(const QString& name, const Facts& facts)
    {
        auto food = std::make_shared<T>();
        food->SetDisplayName(name);
        food->SetCategory("Snacks");
        food->SetCalories(facts.calories);
        food->SetCarbs(facts.carbs);
        food->SetFat(facts.fat);
        food->SetProtein(facts.protein);
        food->SetFiber(facts.fiber);
        food->SetServingSizeWeight(facts.grams);
        food->SetServingSizeLabelWeight(facts.unit);
        return food;
    }

    /// A food of the user's own, saved and known to the database, as "My Foods" would have it.
    static std::shared_ptr<CustomFood> StoredFood(const QString& name) { return StoredFood(name, Facts()); }

    static std::shared_ptr<CustomFood> StoredFood(const QString& name, const Facts& facts)
    {
        auto food = MakeFood(name, facts);
        food->SetDirty(true);
        Foods().AddObject(food);
        return food;
    }

    // The food is set before the half second passes, so the caller gets an editor that has already
    // run with it.
    static NutritionEditorWindow& OpenEditor(const FoodPtr& food)
    {
        auto* editor = Stack().Push<NutritionEditorWindow>();
        editor->SetEditedFood(food);
        PassTime(0.5);
        return *editor;
    }
};
