#pragma once

#include "backend/records/SaveableManager.h"
#include "model/food/FoodSearch.h"
#include "model/food/Meal.h"

/// Holds every food the app knows: the shared catalogue, and the user's own foods and meals.
class FoodDatabase : public SaveableManager<BaseFood> {
    Q_OBJECT
public:
    static inline QPointer<FoodDatabase> Instance;

    FoodDatabase();

    /// The packaged catalogue, then the files; `DataLoaded` follows a moment later.
    void LoadAllFromDisk(const QString& alternateClassName = {}) override;
    /// The shared catalogue.
    void LoadAllFromServer() override;
    /// The user's custom foods, then their meals.
    void LoadOwnedFoodsFromServer();
    /// The packaged catalogue belongs to no account, and stays.
    void ClearAllLocalData() override;
    /// Ends the disk load: gathers the categories and has the grid rebuilt.
    void AllFoodDataLoaded();

    /// A custom food that was saved and shown lately also becomes a recent food.
    void AddObject(FoodPtr food) override;
    /// Files the foods whose id has changed under their new one.
    void ScanForIDChanges();

    // These give the first match, deleted or not, or null.
    FoodPtr FindBaseFoodByID(const QString& id) const;
    /// Exactly this name, among the catalogue's foods.
    FoodPtr FindBaseFoodByName(const QString& name) const;
    /// Any kind of food, in any letter case.
    FoodPtr FindByName(const QString& name) const;
    /// One of the user's foods that carries this code, or else the same code in its other length: a food stored
    /// under the form that a retried lookup used is found by either.
    CustomFoodPtr FindUPC(const QString& upc) const;

    // These leave out deleted foods, and do not count a meal as a custom food.
    std::vector<CustomFoodPtr> CustomFoods() const;
    std::vector<MealPtr> Meals() const;
    int TotalCustomFoodsAndMeals() const { return int(CustomFoods().size() + Meals().size()); }
    QStringList CustomFoodNames() const;
    QStringList BaseFoodNames() const;
    QStringList MealNames() const;

    void SearchForFood(const QString& searchString, FoodSearchResultsDelegate callback);

    /// Every category that a disk load has seen, in the order first seen.
    QStringList Categories;

signals:
    /// The food grid rebuilds its tiles.
    void reloadRequested();
    /// A custom food that belongs on the recent-food list was added.
    void foodUsedLately(const QString& id);

protected:
    void Awake() override;
    void AllDataLoaded() override {}
    void OrphanObjectFound(FoodPtr food) override;

private:
    void AddPackagedFoods();
    FoodPtr FindFirst(const std::function<bool(const BaseFood&)>& matches) const;

    FoodSearch* m_search = nullptr;
};
