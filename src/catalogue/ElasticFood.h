#pragma once

#include "catalogue/ElasticDatabase.h"

#include <memory>

class CustomFood;

/// One food hit of the search service, read from its flat result map. The nutrients are for one serving, in grams
/// (calories in kilocalories); a field that is absent or null keeps its default, and a number that does not read as one
/// is 0.
class ElasticFood {
public:
    ElasticFood() = default;
    explicit ElasticFood(const ElasticResult& result);

    /// A new custom food of this hit's name, nutrients and servings, under a new GUID; it is not stored. The grid's
    /// search, the editor's search and the scanner all turn hits into foods this way.
    std::shared_ptr<CustomFood> ToCustomFood() const;

    QString FoodName = "";
    QString BrandName = "";
    float ServingSizeWeight = 1;
    QString ServingTypeWeight = "";
    float ServingSizeVolume = 1;
    QString ServingTypeVolume = "";
    /// Whole kilocalories: a fraction is rounded, halves away from zero.
    int Calories = 0;
    float Carbs = 0;
    float Fat = 0;
    float Protein = 0;
    float SugarAlcohol = 0;
    float DietaryFiber = 0;
};
