#pragma once

#include "model/Model.h"
#include "model/diary/FastLogManager.h"
#include "model/diary/FoodLogManager.h"
#include "model/diary/NutritionGoalManager.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "support/BackendSandbox.h"

/// A sandbox with the backend and the whole model, which loads as a diet edition does. `StartDiary` is all that a test
/// of a screen needs. It is all in this header, so that tests below the model do not have to build it.
class ModelSandbox : public BackendSandbox {
protected:
    /// An offline start with the packaged foods and today's log, whose goal is that of `StoreGoal()`.
    void StartDiary()
    {
        StartOffline();
        StoreGoal();
        Logs().CreateLog(DateTime::Today(), true);
    }

    void CreateComponents() override { CreateModel(Scene()); }
    void LoadFromServer() override
    {
        BackendSandbox::LoadFromServer();
        Foods().LoadOwnedFoodsFromServer();
    }

    static LocalUser& User() { return *LocalUser::Instance; }
    static FoodDatabase& Foods() { return *FoodDatabase::Instance; }
    static NutritionGoalManager& Goals() { return *NutritionGoalManager::Instance; }
    static FoodLogManager& Logs() { return *FoodLogManager::Instance; }
    static FastLogManager& Fasts() { return *FastLogManager::Instance; }

    /// The calendar date this many days from today.
    static DateTime DaysFromToday(int days) { return DateTime::Today().CalendarDate().AddDays(days); }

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

    /// With 180 g of carbohydrate, 60 g of fat and 135 g of protein. The days begin on Sunday.
    static NutritionGoalPtr StoreGoal(const QString& name = "Daily Goal", int calories = 1800,
                                      const QString& days = "1111111")
    {
        auto goal = std::make_shared<NutritionGoal>();
        goal->SetDisplayName(name);
        goal->SetCalorieGoal(calories);
        goal->SetCarbGoal(180);
        goal->SetFatGoal(60);
        goal->SetProteinGoal(135);
        goal->SetScheduledDays(days);
        goal->SetDirty(true);
        Goals().AddObject(goal);
        return goal;
    }

    /// The date's log, made when there is none, with one more serving of each of these foods.
    static DayLogPtr StoreDay(DateTime date, const QStringList& foodIDs = {})
    {
        const DayLogPtr log = Logs().CreateLog(date, true);
        for (const QString& id : foodIDs)
            log->AddFood(EatenFood(id, 1));
        return log;
    }
};
