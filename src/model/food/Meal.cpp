/*
 * Derives a meal's nutrition from its parts, which are stored as a list of texts. Edits read that
 * list, change it and store it whole. The nutrient getters all run through one summing method,
 * which adds up the parts and divides by the number of servings; a part that is itself a meal
 * leads back into it, so static state shared by all meals stops endless rounds.
 */
#include "model/food/Meal.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/user/LocalUser.h"

#include <QScopeGuard>
#include <QSet>

Meal::Meal()
{
    // These figures come from the parts or are fixed by the getters, so the record keeps no entry
    // for them.
    for (const char* computed : {"Calories", "Fat", "Carbs", "Protein", "ServingSizeWeight", "ServingSizeLabelWeight"})
        SyncData().Remove(computed);
    SetFoodList({});
    SetNumberOfServings(1);
}

void Meal::AddFood(const EatenFood& part)
{
    SetFoodList(FoodList() << part.Serialize());
}

void Meal::UpdateFood(const EatenFood& part)
{
    // A part is kept when the function returns true and dropped on false. An `InstanceID` that
    // matches nothing leaves the parts as they were.
    SetFoodList(EatenFood::EditStored(FoodList(), [&](EatenFood& stored) {
        if (stored.InstanceID == part.InstanceID) {
            Log::Debug(Log::Model, "ID found");
            stored = part;
        }
        return true;
    }));
}

void Meal::RemoveFood(const EatenFood& part)
{
    Log::Debug(Log::Model, "Trying to remove " + part.InstanceID);
    SetFoodList(
        EatenFood::EditStored(FoodList(), [&](EatenFood& stored) { return stored.InstanceID != part.InstanceID; }));
}

bool Meal::ContainsFood(const QString& foodID) const
{
    // The set of visited meals ends the walk even when two meals contain each other.
    QSet<const Meal*> seen{this};
    for (QList<const Meal*> open{this}; !open.isEmpty();) {
        for (const EatenFood& part : open.takeLast()->GetFoods()) {
            if (part.FoodID == foodID)
                return true;
            if (const auto* inner = dynamic_cast<const Meal*>(part.Food().get()); inner && !seen.contains(inner)) {
                seen.insert(inner);
                open.append(inner);
            }
        }
    }
    return false;
}

int Meal::Calories() const
{
    // The cut to a whole number comes after the division: parts of 150 and 101 over 2 servings
    // give 125.5 and so 125.
    return TruncateToInt(PerServing([](const EatenFood& part) { return float(part.Calories()); }));
}

float Meal::NetCarbs() const
{
    if (LocalUser::Instance && !LocalUser::Instance->UsesNetCarbs())
        return Carbs();
    // Without a user the net figure applies. Sugar alcohol of 15 against 12 of carbohydrates gives
    // 0, not -3.
    return std::max(0.0f, Carbs() - SugarAlcohol());
}

void Meal::SetDirty(bool dirty)
{
    if (dirty)
        Set(QStringLiteral("Fiber"), Fiber());
    CustomFood::SetDirty(dirty);
}

float Meal::PerServing(float (BaseFood::*nutrient)() const) const
{
    return PerServing([nutrient](const EatenFood& part) { return part.GramsAsEaten(nutrient); });
}

float Meal::PerServing(const std::function<float(const EatenFood&)>& nutrient) const
{
    // Meals hold meals and can come from other people: one that is already being summed counts 0, and so does whatever
    // lies beyond more nested meals than any recipe has. Both statics mean nothing once the outermost sum has ended.
    constexpr int MostMealsInOneSum = 500;
    // All meals share these two without a lock, so sums must run on one thread.
    static QStringList beingSummed;
    static int mealsVisited = 0;
    mealsVisited = beingSummed.isEmpty() ? 1 : mealsVisited + 1;
    if (mealsVisited > MostMealsInOneSum)
        return 0;

    // If A holds B and B holds A, a sum of A takes in B's other parts, while the A inside B adds
    // nothing. The guard removes the id again on leaving, so a meal that appears twice side by
    // side counts twice.
    beingSummed.append(UniqueID());
    const auto leave = qScopeGuard([] { beingSummed.removeLast(); });
    float sum = 0;
    for (const EatenFood& part : GetFoods()) {
        if (!beingSummed.contains(part.FoodID))
            sum += nutrient(part);
    }
    return sum / NumberOfServings();
}
