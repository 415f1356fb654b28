#pragma once

#include "catalogue/ElasticDatabase.h"

/// One food hit of the search service, read from its flat result map. The nutrients are for one serving, in grams
/// (calories in kilocalories); a field that is absent or null keeps its default, and a number that does not read as one
/// is 0.
class ElasticFood {
public:
    ElasticFood() = default;
    explicit ElasticFood(const ElasticResult& result);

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
