/*
 * Fills the food table from the packaged catalogue, the disk and the server, and answers lookups
 * over it. A disk load puts the packaged foods in first and leaves the gathering of categories and
 * the rebuild signal to a deferred step. The table is keyed by id, but a food's id can change
 * while it is filed, so lookups by id check the food itself and a separate scan refiles the moved
 * ones. Other lookups walk the table until a predicate matches. Text searches go on to the search
 * component.
 */
#include "model/food/FoodDatabase.h"

#include "model/food/FoodCatalogue.h"
#include "model/user/LocalUser.h"

#include <QDir>

namespace {

bool IsOwnFood(const BaseFood& food)
{
    return dynamic_cast<const CustomFood*>(&food) != nullptr;
}

bool WasUsedLately(const CustomFood& food, int days)
{
    // The cutoff is the start of a day in UTC, so with 7 days a food saved at any hour of the day
    // seven days ago still counts.
    const DateTime cutoff = DateTime::UtcNow().Date().AddDays(-double(days));
    // A food without a date counts as shown now, which leaves the decision to when it was last
    // saved.
    const DateTime shown = food.UnhideDate() == DateTime::MinValue() ? DateTime::UtcNow() : food.UnhideDate();
    return shown >= cutoff && food.LastSavedUTC() >= cutoff;
}

template <class Kind>
std::vector<std::shared_ptr<Kind>> UndeletedOfKind(const std::vector<FoodPtr>& foods)
{
    std::vector<std::shared_ptr<Kind>> found;
    for (const FoodPtr& food : foods) {
        if (auto match = std::dynamic_pointer_cast<Kind>(food); match && !match->IsDeleted())
            found.push_back(std::move(match));
    }
    return found;
}

template <class Kind>
QStringList FoodNames(const std::vector<std::shared_ptr<Kind>>& foods)
{
    QStringList names;
    for (const auto& food : foods)
        names.append(food->DisplayName());
    return names;
}

} // namespace

FoodDatabase::FoodDatabase()
{
    HoldsSubclass<CustomFood>();
    HoldsSubclass<Meal>();
    HoldsSubclass<BrandedFood>();
}

void FoodDatabase::Awake()
{
    // An object that fails to become the instance stops here, without a search component.
    if (!ClaimInstance(Instance, this))
        return;
    m_search = Create<FoodSearch>(this);
    SaveableManager::Awake();
}

void FoodDatabase::LoadAllFromDisk(const QString& alternateClassName)
{
    AddPackagedFoods();
    SaveableManager::LoadAllFromDisk(alternateClassName);
    LoadAllSubClassFromDisk<CustomFood>();
    LoadAllSubClassFromDisk<Meal>();
    // Any later, and the start-up would have built the food grid once already.
    FrameLoop::Instance().Soon(this, [this] { AllFoodDataLoaded(); });
}

void FoodDatabase::AddPackagedFoods()
{
    for (const FoodPtr& food : LoadPackagedFoods()) {
        // An id that is already in the table keeps its object, so a fresh packaged copy does not
        // displace it.
        if (!HasObject(food->UniqueID()))
            AddObjectLocal(food);
    }
}

void FoodDatabase::AllFoodDataLoaded()
{
    for (const FoodPtr& food : GetAll()) {
        if (const QString category = food->Category(); !Categories.contains(category))
            Categories.append(category);
    }
    // The class's own override is empty, so this qualified call is what reports the end of the
    // load. The categories are complete before anyone hears of it.
    SaveableManager::AllDataLoaded();
    emit reloadRequested();
}

void FoodDatabase::LoadAllFromServer()
{
    LoadClassFromServer(true);
}

void FoodDatabase::LoadOwnedFoodsFromServer()
{
    LoadAllSubclassFromServer<CustomFood>(false);
    LoadAllSubclassFromServer<Meal>(false);
}

void FoodDatabase::OrphanObjectFound(FoodPtr food)
{
    // Meals are custom foods too, so this detaches them as well; other foods go straight to the
    // base class.
    if (const auto own = std::dynamic_pointer_cast<CustomFood>(food))
        own->DetachFromServer();
    SaveableManager::OrphanObjectFound(food);
}

void FoodDatabase::ClearAllLocalData()
{
    SaveableManager::ClearAllLocalData();
    QDir(CustomFood::UnsentIconFolder()).removeRecursively();
    // This comes after the clearing, which would otherwise sweep the packaged foods away with the
    // rest.
    AddPackagedFoods();
}

void FoodDatabase::AddObject(FoodPtr food)
{
    // The food is filed before the signal goes out, so a listener can look it up by the id it
    // receives.
    SaveableManager::AddObject(food);
    const auto own = std::dynamic_pointer_cast<CustomFood>(food);
    if (own && LocalUser::Instance && WasUsedLately(*own, LocalUser::Instance->HideFoodOlderThanDays()))
        emit foodUsedLately(own->UniqueID());
}

void FoodDatabase::ScanForIDChanges()
{
    // The keys are gathered first because the table must not change while it is being walked. A
    // food filed under "a" whose id is now "b" is listed when "b" has no entry; if "b" is taken,
    // it stays under "a".
    QStringList staleKeys;
    for (const auto& [key, food] : m_uidTable) {
        if (!m_uidTable.Contains(food->UniqueID()))
            staleKeys.append(key);
    }
    for (const QString& key : staleKeys) {
        // Holding the pointer keeps the food alive between its removal and its return to the
        // table.
        const SaveablePtr food = m_uidTable.Get(key);
        m_uidTable.Remove(key);
        m_uidTable.Set(food->UniqueID(), food);
    }
}

FoodPtr FoodDatabase::FindFirst(const std::function<bool(const BaseFood&)>& matches) const
{
    for (const auto& entry : m_uidTable) {
        if (matches(static_cast<const BaseFood&>(*entry.second)))
            return Cast(entry.second);
    }
    return nullptr;
}

FoodPtr FoodDatabase::FindBaseFoodByID(const QString& id) const
{
    // The key may be older than the food's present id, so a hit counts only if the food still
    // bears the id. Otherwise the whole table is searched.
    if (FoodPtr filed = GetObject(id); filed && filed->UniqueID() == id)
        return filed;
    return FindFirst([&](const BaseFood& food) { return food.UniqueID() == id; });
}

FoodPtr FoodDatabase::FindBaseFoodByName(const QString& name) const
{
    return FindFirst([&](const BaseFood& food) { return !IsOwnFood(food) && food.DisplayName() == name; });
}

FoodPtr FoodDatabase::FindByName(const QString& name) const
{
    return FindFirst([&](const BaseFood& food) { return food.DisplayName().compare(name, Qt::CaseInsensitive) == 0; });
}

CustomFoodPtr FoodDatabase::FindUPC(const QString& upc) const
{
    const auto carrying = [this](const QString& code) {
        // The predicate accepts custom foods only, which is what permits the unchecked cast; a
        // null result stays null.
        return std::static_pointer_cast<CustomFood>(FindFirst([&](const BaseFood& food) {
            return IsOwnFood(food) && static_cast<const CustomFood&>(food).UPC() == code;
        }));
    };
    // Foods without a barcode hold an empty one, so an empty code would match the first of them.
    if (upc.isEmpty())
        return nullptr;
    if (CustomFoodPtr exact = carrying(upc))
        return exact;
    const QString other = CustomFood::OtherUPCForm(upc);
    return other.isEmpty() ? nullptr : carrying(other);
}

std::vector<CustomFoodPtr> FoodDatabase::CustomFoods() const
{
    std::vector<CustomFoodPtr> foods = UndeletedOfKind<CustomFood>(GetAll());
    // A meal is a custom food by inheritance and so passes the filter by kind; it has to be taken
    // out here.
    std::erase_if(foods, [](const CustomFoodPtr& food) { return dynamic_cast<const Meal*>(food.get()) != nullptr; });
    return foods;
}

std::vector<MealPtr> FoodDatabase::Meals() const
{
    return UndeletedOfKind<Meal>(GetAll());
}

QStringList FoodDatabase::CustomFoodNames() const
{
    return FoodNames(CustomFoods());
}

QStringList FoodDatabase::BaseFoodNames() const
{
    std::vector<FoodPtr> foods = GetAll();
    std::erase_if(foods, [](const FoodPtr& food) { return IsOwnFood(*food) || food->IsDeleted(); });
    return FoodNames(foods);
}

QStringList FoodDatabase::MealNames() const
{
    return FoodNames(Meals());
}

void FoodDatabase::SearchForFood(const QString& searchString, FoodSearchResultsDelegate callback)
{
    m_search->SearchForFood(searchString, std::move(callback));
}
