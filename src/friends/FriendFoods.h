#pragma once

#include "engine/Routine.h"
#include "model/food/Meal.h"

#include <QHash>

/// A friend's custom food as read from the backend: shown and copied, never written to the device or sent back.
class FriendFood : public CustomFood {
public:
    void SetDirty(bool) override {}
    bool Save() override { return true; }
};

/// A friend's meal as read from the backend, like `FriendFood`.
class FriendMeal : public Meal {
public:
    void SetDirty(bool) override {}
    bool Save() override { return true; }
};

using FriendFoodPtr = std::shared_ptr<FriendFood>;
using FriendMealPtr = std::shared_ptr<FriendMeal>;
/// A friend's foods that the user holds no record of, by unique id.
using UnDownloadedFoods = QHash<QString, FriendFoodPtr>;

/// The copies of friends' records into the user's own foods and meals. Each copy keeps the friend's unique id, so that
/// meal entries find their foods and a second copy of the same record is recognised. Every routine ends: online it
/// waits for the backend for a bounded time, offline it leaves the copy marked dirty for the next upload.
namespace FriendCopies {

/// How long a copy waits for the backend to take it.
constexpr double UploadTimeoutSeconds = 30;

/// The user's own record under the id, deleted or not, or null.
FoodPtr OwnRecord(const QString& id);
/// Whether the user holds a record under the id that is not marked deleted.
bool HoldsUndeleted(const QString& id);

/// A new custom food of the user's with the friend's facts, picture and unique id.
CustomFoodPtr CopyOf(const std::shared_ptr<CustomFood>& food);

/// The friend's food, added to the user's foods.
Routine CloneFood(QObject* owner, FriendFoodPtr food);
/// The friend's meal, after those of its parts that the user lacks and `parts` holds.
Routine CloneMeal(QObject* owner, FriendMealPtr meal, UnDownloadedFoods parts);
/// Brings back the user's deleted copy of the friend's food, with the friend's figures.
Routine UnDeleteFood(QObject* owner, FriendFoodPtr food);
/// Brings back the user's deleted copy of the friend's meal, and the deleted foods that it is made of.
Routine UnDeleteMeal(QObject* owner, FriendMealPtr meal);

/// One serving of the meal's nutrients, its parts looked up among the user's foods and then among `parts`: for showing
/// a meal that is not copied yet.
struct MealTotals {
    int Calories = 0;
    float Fat = 0;
    float Carbs = 0;
    float Protein = 0;
    float Fiber = 0;
    float SugarAlcohol = 0;
};
MealTotals TotalsOf(const Meal& meal, const UnDownloadedFoods& parts);

} // namespace FriendCopies
