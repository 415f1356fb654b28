#pragma once

#include "model/food/Meal.h"

#include <array>

/// Calories, and grams of carbohydrate, fat, protein and fibre in that order.
struct NutrientSums {
    enum Nutrient { Carbs, Fat, Protein, Fiber };

    int Calories = 0;
    std::array<float, 4> Grams{};

    void Add(const EatenFood& entry);
    /// "12.5g".
    static QString GramsText(float grams);
};

/// One logging of a meal: the entries of a day that share a group.
struct EatenMeal {
    /// Nothing when the group does not name a meal that the food database holds.
    static std::optional<EatenMeal> Find(const QString& group);

    MealPtr Recipe;
    QString Group;
    std::vector<EatenFood> Entries;

    /// For each entry, the portion that the whole recipe has of it; 0 when it no longer has that part.
    std::vector<float> RecipePortions() const;
    /// Nothing when the recipe has lost the part that the first entry came from.
    std::optional<float> ServingsEaten() const;
    /// "1.5 Pancakes".
    QString Title() const;
    /// In whole grams.
    NutrientSums Sums() const;
};

/// What was eaten at one time of the day.
struct EatenFoodCategory {
    /// The four sections in the day log's order, empty ones included.
    static std::vector<EatenFoodCategory> Sort(const std::vector<EatenFood>& entries);

    QString Label;
    /// Those that are no part of a meal.
    std::vector<EatenFood> Foods;
    std::vector<EatenMeal> Meals;
    NutrientSums Sums;

    bool IsEmpty() const { return Foods.empty() && Meals.empty(); }
};
