#pragma once

#include "model/diary/EatenFood.h"
#include "model/food/CustomFood.h"

/// A food that the user composed from portions of other foods. Changing its parts does not mark it dirty.
class Meal : public CustomFood {
public:
    RECORD_CLASS("Meal")

    Meal();

    /// The parts in their stored form.
    RECORD_PROPERTY(QStringList, FoodList, {})
    int FoodCount() const { return int(FoodList().size()); }
    /// The parts that can be read.
    std::vector<EatenFood> GetFoods() const { return EatenFood::DeSerializeAll(FoodList()); }
    void SetFoods(const std::vector<EatenFood>& parts) { SetFoodList(EatenFood::SerializeAll(parts)); }
    void SaveFoods(const std::vector<EatenFood>& parts) { SetFoods(parts); }
    void AddFood(const EatenFood& part);
    // These go by `InstanceID`.
    void UpdateFood(const EatenFood& part);
    void RemoveFood(const EatenFood& part);
    /// Whether the food is a part of this meal, or of a meal within it at any depth.
    bool ContainsFood(const QString& foodID) const;

    /// How many servings the parts make together; never 0.
    float NumberOfServings() const { return NonZeroField(QStringLiteral("NumberOfServings")); }
    void SetNumberOfServings(float servings) { Set(QStringLiteral("NumberOfServings"), servings); }

    // One serving's share of the parts, summed at every read from the grams as eaten, so that a figure shown of the
    // meal is rounded once. The carbohydrates are net when the user counts net.
    int Calories() const override;
    float Fat() const override { return PerServing(&BaseFood::Fat); }
    float Carbs() const override { return PerServing(&BaseFood::NetCarbs); }
    float Protein() const override { return PerServing(&BaseFood::Protein); }
    /// The record's own "Fiber" is written with this sum whenever the meal is saved, and never read.
    float Fiber() const override { return PerServing(&BaseFood::Fiber); }
    /// The parts' fibre has been taken off their carbohydrates already.
    float NetCarbs() const override;
    void SetCalories(const int&) override {}
    void SetFat(const float&) override {}
    void SetCarbs(const float&) override {}
    void SetProtein(const float&) override {}

    float ServingSizeWeight() const override { return 1; }
    void SetServingSizeWeight(float) override {}
    QString ServingSizeLabelWeight() const override { return QStringLiteral("Serving"); }
    void SetServingSizeLabelWeight(const QString&) override {}
    bool ServingTypePrefIsWeight() const override { return true; }
    void SetServingTypePrefIsWeight(bool) override {}

    void SetDirty(bool dirty) override;

private:
    float PerServing(const std::function<float(const EatenFood&)>& nutrient) const;
    float PerServing(float (BaseFood::*nutrient)() const) const;
};

using MealPtr = std::shared_ptr<Meal>;
