/*
 * Builds the quick-add and water foods from fixed rows and registers them in the food database on
 * first use. Later calls find them there by id.
 */
#include "model/food/QuickFoods.h"

#include "model/food/FoodDatabase.h"

namespace {

struct FoodInfo {
    QString ID;
    QString Category;
    QString DisplayName;
    int Calories;
    float Carbs;
    float Fiber;
    float Fat;
    float Protein;
    float PortionSizef;
    QString PortionInfo;
    float PortionSizeVolume;
    QString PortionInfoVolume;
};

FoodPtr CreateBaseFoodFromFoodInfo(const FoodInfo& info)
{
    // A food already in the database is returned as it stands, so a changed row has no effect on a
    // device that holds the old one.
    if (FoodPtr known = FoodDatabase::Instance->GetObject(info.ID))
        return known;
    const auto food = std::make_shared<BaseFood>();
    food->SetID(info.ID);
    food->SetCategory(info.Category);
    food->SetDisplayName(info.DisplayName);
    food->SetCalories(info.Calories);
    food->SetCarbs(info.Carbs);
    food->SetFiber(info.Fiber);
    food->SetFat(info.Fat);
    food->SetProtein(info.Protein);
    food->SetServingSizeWeight(info.PortionSizef);
    food->SetServingSizeLabelWeight(info.PortionInfo);
    food->SetServingSizeVolume(info.PortionSizeVolume);
    food->SetServingSizeLabelVolume(info.PortionInfoVolume);
    // Only a row with a volume label prefers volume: "cup" does so for water, the empty label of
    // the macros does not.
    food->SetPreferVolume(!info.PortionInfoVolume.isEmpty());
    FoodDatabase::Instance->AddObjectLocal(food);
    return food;
}

} // namespace

std::vector<FoodPtr> QuickFoods::Macros()
{
    // One gram is the serving, so the calories are those of a single gram: 4, 9 and 4.
    return {CreateBaseFoodFromFoodInfo({"quickcarbs", "carbs", "Quick Add Carbs", 4, 1, 0, 0, 0, 1, "g", 0, ""}),
            CreateBaseFoodFromFoodInfo({"quickfat", "fat", "Quick Add Fat", 9, 0, 0, 1, 0, 1, "g", 0, ""}),
            CreateBaseFoodFromFoodInfo({"quickprotein", "protein", "Quick Add Protein", 4, 0, 0, 0, 1, 1, "g", 0, ""})};
}

FoodPtr QuickFoods::Water()
{
    // A drink's cups are worked out from its weight, and only ounces give a round figure.
    return CreateBaseFoodFromFoodInfo({WaterID, "Drinks", "Water", 0, 0, 0, 0, 0, 8, "oz", 1, "cup"});
}
