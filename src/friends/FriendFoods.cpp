/*
 * Copies a friend's foods and meals into the user's own database, brings back copies the user had
 * deleted, and adds up a meal's nutrition. A copy keeps the id of the friend's record, and
 * everything here rests on that: it is how an own copy is found again and how a meal's entries
 * find their foods. Each copying routine changes the local database first and then waits in Keep
 * for the backend, so the record is usable even when the upload is late. Meals bring in their
 * parts before themselves.
 */
#include "friends/FriendFoods.h"

#include "backend/account/ConnectionMonitor.h"
#include "backend/records/Server.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/Waits.h"
#include "model/food/FoodDatabase.h"

namespace FriendCopies {

namespace {

/// Gives the icon of `from` to `to`: its name when it has one, else its picture file.
void TakeIcon(BaseFood& to, const BaseFood& from)
{
    if (!from.IconName().isEmpty())
        to.SetIconName(from.IconName());
    else if (const CloudFilePtr icon = from.Icon(); icon && !icon->URL().isEmpty())
        to.SetIcon(icon);
}

/// Writes the record's file and queues its upload; online, waits until the backend has taken it or the time is up.
Routine Keep(QObject* owner, std::shared_ptr<CustomFood> record, bool untilUploaded)
{
    // Marks the record as waiting for upload. Offline, the mark is all that is left behind, and
    // the routine returns without waiting for the server.
    record->SetDirty(true);
    if (!ConnectionMonitor::IsOnline() || !Server::Instance) {
        co_await NextFrameSoon();
        co_return;
    }
    const auto taken = [record, untilUploaded] {
        // A new copy is done once the backend has registered it. A restored record was registered
        // long before, so there the dirty mark must have been cleared instead.
        return untilUploaded ? !record->Dirty() && !record->Syncing() : record->Registered() && !record->Syncing();
    };
    // Running out of time is only logged; the caller goes on as if the upload had finished.
    if (!co_await Until(Server::Instance.data(), &Server::syncEnded, taken, UploadTimeoutSeconds))
        Log::Warning(Log::Sync, "The copy of " + record->DisplayName() + " has not reached the server yet.");
    co_await NextFrameSoon();
    Q_UNUSED(owner);
}

CustomFoodPtr OwnCustomFood(const QString& id)
{
    // Gives null both for an unknown id and for a record that is not a custom food. Meals pass the
    // cast, which is why UnDeleteMeal can use it for the meal itself.
    return std::dynamic_pointer_cast<CustomFood>(OwnRecord(id));
}

/// Adds one part of a meal to the user's foods.
Routine CloneEaten(QObject* owner, FriendFoodPtr food)
{
    Log::Debug(Log::Model, "Cloning " + food->ID());
    CustomFoodPtr copy = CopyOf(food);
    FoodDatabase::Instance->AddObject(copy);
    co_await Keep(owner, copy, false);
}

} // namespace

FoodPtr OwnRecord(const QString& id)
{
    // Returns deleted records too; callers that care must ask HoldsUndeleted or check the flag.
    return FoodDatabase::Instance ? FoodDatabase::Instance->GetObject(id) : nullptr;
}

bool HoldsUndeleted(const QString& id)
{
    const FoodPtr own = OwnRecord(id);
    return own && !own->IsDeleted();
}

CustomFoodPtr CopyOf(const std::shared_ptr<CustomFood>& food)
{
    auto copy = std::make_shared<CustomFood>(food);
    // Set explicitly so that OwnRecord finds the copy under the friend's id and meal entries
    // naming that id resolve to it.
    copy->SetID(food->ID());
    return copy;
}

Routine CloneFood(QObject* owner, FriendFoodPtr food)
{
    if (!FoodDatabase::Instance)
        co_return;
    Log::Debug(Log::Model, "Cloning MyFood: " + food->ID());
    CustomFoodPtr copy = CopyOf(food);
    FoodDatabase::Instance->AddObject(copy);
    co_await Keep(owner, copy, false);
}

Routine CloneMeal(QObject* owner, FriendMealPtr meal, UnDownloadedFoods parts)
{
    if (!FoodDatabase::Instance)
        co_return;
    const std::vector<EatenFood> entries = meal->GetFoods();
    // A meal may list one food twice; the set keeps the second entry from making a second copy.
    QSet<QString> copied;
    for (const EatenFood& entry : entries) {
        Log::Debug(Log::Model, entry.FoodID + " is part of Meal " + meal->DisplayName());
        if (HoldsUndeleted(entry.FoodID) || copied.contains(entry.FoodID))
            continue;
        // A part the user once deleted is not in the map that the picker builds, and since
        // OwnRecord still finds it, it passes without a copy or a warning.
        if (const FriendFoodPtr part = parts.value(entry.FoodID)) {
            Log::Debug(Log::Model, "Did not have Custom Food " + part->DisplayName() + ", downloading");
            copied.insert(entry.FoodID);
            co_await CloneEaten(owner, part);
        } else if (!OwnRecord(entry.FoodID)) {
            Log::Warning(Log::Model, entry.FoodID + " isn't in the undownloaded foods or the library!");
        }
    }
    // Checked again, as the database may have gone while the parts were being uploaded.
    if (!FoodDatabase::Instance)
        co_return;
    auto copy = std::make_shared<Meal>();
    // The entries are taken over unchanged, which works because the copied parts kept their ids.
    copy->SetFoods(entries);
    copy->SetDisplayName(meal->DisplayName());
    copy->SetNumberOfServings(meal->NumberOfServings());
    TakeIcon(*copy, *meal);
    copy->SetID(meal->ID());
    FoodDatabase::Instance->AddObject(copy);
    co_await Keep(owner, copy, false);
}

Routine UnDeleteFood(QObject* owner, FriendFoodPtr food)
{
    const CustomFoodPtr own = OwnCustomFood(food->ID());
    if (!own)
        co_return;
    Log::Debug(Log::Model, "Setting delete for MyFood " + food->DisplayName() + " to false.");
    // The user's own values are overwritten with the friend's present ones, so the restored food
    // matches what is shared now.
    own->SetDisplayName(food->DisplayName());
    own->SetCategory(food->Category());
    own->SetCalories(food->Calories());
    own->SetFat(food->Fat());
    own->SetCarbs(food->Carbs());
    own->SetProtein(food->Protein());
    own->SetFiber(food->Fiber());
    own->SetSugarAlcohol(food->SugarAlcohol());
    own->SetServingSizeWeight(food->ServingSizeWeight());
    own->SetServingSizeLabelWeight(food->ServingSizeLabelWeight());
    own->SetPreferVolume(food->PreferVolume());
    TakeIcon(*own, *food);
    own->SetIsDeleted(false);
    // Waits for the dirty mark to clear, since being registered would already be true of this
    // older record.
    co_await Keep(owner, own, true);
}

Routine UnDeleteMeal(QObject* owner, FriendMealPtr meal)
{
    const CustomFoodPtr own = OwnCustomFood(meal->ID());
    if (!own)
        co_return;
    Log::Debug(Log::Model, "Setting delete for MyFood " + meal->DisplayName() + " to false.");
    for (const EatenFood& entry : meal->GetFoods()) {
        const CustomFoodPtr part = OwnCustomFood(entry.FoodID);
        // Parts still in use are left as they are. A deleted one gets its flag lifted and is
        // marked for upload, but keeps the user's own values.
        if (!part || !part->IsDeleted())
            continue;
        Log::Debug(Log::Model, "Did not have Custom Food set as not deleted " + part->DisplayName() + ", resetting.");
        part->SetIsDeleted(false);
        part->SetDirty(true);
    }
    own->SetDisplayName(meal->DisplayName());
    TakeIcon(*own, *meal);
    own->SetIsDeleted(false);
    // The wait covers the meal's record alone, not the parts marked above.
    co_await Keep(owner, own, true);
}

MealTotals TotalsOf(const Meal& meal, const UnDownloadedFoods& parts)
{
    MealTotals totals;
    float calories = 0;
    for (const EatenFood& entry : meal.GetFoods()) {
        // The user's own record goes before the friend's, so the totals match what the meal will
        // count once it is saved. A food found in neither place adds nothing.
        FoodPtr food = OwnRecord(entry.FoodID);
        if (!food)
            food = parts.value(entry.FoodID);
        if (!food)
            continue;
        // Calories are rounded for each entry, the grams are not.
        calories += float(RoundToInt(entry.Portion * float(food->Calories())));
        totals.Fat += food->Fat() * entry.Portion;
        totals.Carbs += food->Carbs() * entry.Portion;
        totals.Protein += food->Protein() * entry.Portion;
        totals.Fiber += food->Fiber() * entry.Portion;
        totals.SugarAlcohol += food->SugarAlcohol() * entry.Portion;
    }
    const float servings = meal.NumberOfServings();
    // Entries of 0.35 x 95 and 2 x 111 calories give 33 + 222 = 255; over 4 servings that is
    // 63.75, cut to 63.
    totals.Calories = TruncateToInt(calories / servings);
    for (float* grams : {&totals.Fat, &totals.Carbs, &totals.Protein, &totals.Fiber, &totals.SugarAlcohol})
        *grams /= servings;
    return totals;
}

} // namespace FriendCopies
