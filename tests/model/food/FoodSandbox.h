#pragma once

#include "base/Clock.h"
#include "model/Model.h"
#include "model/diary/NutritionGoalManager.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "support/BackendSandbox.h"

/// Counts the emissions of a signal for as long as it lives.
struct SignalCount : QObject {
    template <class Sender, class Member>
    SignalCount(const Sender* sender, Member signal)
    {
        connect(sender, signal, this, [this] { ++count; });
    }
    int count = 0;
};

/// The whole model on the test server, loading as a diet edition does, with short ways to make foods and meals.
class FoodSandbox : public BackendSandbox {
protected:
    void CreateComponents() override { CreateModel(Scene()); }
    void LoadFromServer() override
    {
        BackendSandbox::LoadFromServer();
        Foods().LoadOwnedFoodsFromServer();
    }

    static FoodDatabase& Foods() { return *FoodDatabase::Instance; }
    static NutritionGoalManager& Goals() { return *NutritionGoalManager::Instance; }
    static LocalUser& User() { return *LocalUser::Instance; }

    /// Saves the food and hands it to the database, as an editor does.
    static void Store(const FoodPtr& food)
    {
        food->SetDirty(true);
        Foods().AddObject(food);
    }

    static CustomFoodPtr StoreFood(const QString& name, int calories, float fat = 0)
    {
        auto food = std::make_shared<CustomFood>();
        food->SetDisplayName(name);
        food->SetCalories(calories);
        food->SetFat(fat);
        Store(food);
        return food;
    }

    /// A meal of one serving of each part.
    static MealPtr StoreMeal(const QString& name, const std::vector<FoodPtr>& parts)
    {
        auto meal = std::make_shared<Meal>();
        meal->SetDisplayName(name);
        for (const FoodPtr& part : parts)
            meal->AddFood(EatenFood(part));
        Store(meal);
        return meal;
    }
};
