#include "catalogue/ElasticFood.h"
#include "support/Printers.h"

#include <gtest/gtest.h>
#include <limits>

TEST(ElasticFood, ReadsTheTypedFieldsOfAHit)
{
    const ElasticFood food(ElasticResult{{"id", "7"},
                                         {"food_name", "Rolled Oats"},
                                         {"brand_name", "Brimwell Pantry"},
                                         {"serving_size_weight", 40.0},
                                         {"serving_type_weight", "g"},
                                         {"serving_size_volume", "0.5"},
                                         {"serving_type_volume", "cup"},
                                         {"calories", int64_t(150)},
                                         {"carbs", 27.0},
                                         {"fat", "2.5"},
                                         {"protein", int64_t(5)},
                                         {"sugar_alcohol", 0.25},
                                         {"dietary_fiber", 4.0},
                                         {"upc_number", "001234567895"}});
    EXPECT_EQ(food.FoodName, "Rolled Oats");
    EXPECT_EQ(food.BrandName, "Brimwell Pantry");
    EXPECT_FLOAT_EQ(food.ServingSizeWeight, 40);
    EXPECT_EQ(food.ServingTypeWeight, "g");
    EXPECT_FLOAT_EQ(food.ServingSizeVolume, 0.5);
    EXPECT_EQ(food.ServingTypeVolume, "cup");
    EXPECT_EQ(food.Calories, 150);
    EXPECT_FLOAT_EQ(food.Carbs, 27);
    EXPECT_FLOAT_EQ(food.Fat, 2.5);
    EXPECT_FLOAT_EQ(food.Protein, 5);
    EXPECT_FLOAT_EQ(food.SugarAlcohol, 0.25);
    EXPECT_FLOAT_EQ(food.DietaryFiber, 4);
}

TEST(ElasticFood, AnAbsentOrNullFieldKeepsItsDefaultAndAWrongOneReadsAsNothing)
{
    const ElasticFood empty(ElasticResult{});
    EXPECT_EQ(empty.FoodName, "");
    EXPECT_FLOAT_EQ(empty.ServingSizeWeight, 1);
    EXPECT_FLOAT_EQ(empty.ServingSizeVolume, 1);
    EXPECT_EQ(empty.Calories, 0);

    const ElasticFood nulls(ElasticResult{{"food_name", nullptr}, {"serving_size_weight", nullptr}});
    EXPECT_EQ(nulls.FoodName, "");
    EXPECT_FLOAT_EQ(nulls.ServingSizeWeight, 1);

    const ElasticFood wrong(ElasticResult{{"food_name", int64_t(3)},
                                          {"brand_name", ParseList{"Brimwell"}},
                                          {"serving_size_weight", "abc"},
                                          {"serving_size_volume", true},
                                          {"calories", "many"},
                                          {"carbs", ParseMap{{"raw", 3.0}}}});
    EXPECT_TRUE(wrong.FoodName.isNull());
    EXPECT_TRUE(wrong.BrandName.isNull());
    EXPECT_FLOAT_EQ(wrong.ServingSizeWeight, 0);
    EXPECT_FLOAT_EQ(wrong.ServingSizeVolume, 0);
    EXPECT_EQ(wrong.Calories, 0);
    EXPECT_FLOAT_EQ(wrong.Carbs, 0);
}

TEST(ElasticFood, RoundsFractionalCaloriesHalfAwayFromZero)
{
    const struct {
        ParseValue value;
        int calories;
    } cases[] = {
        {2.5, 3},
        {-2.5, -3},
        {2.4, 2},
        {2.6, 3},
        {-2.4, -2},
        {0.5, 1},
        {-0.5, -1},
        {3.5, 4},
        {"2.5", 3},
        {"-2.5", -3},
        {" 95.49 ", 95},
        {int64_t(95), 95},
        {1e12, std::numeric_limits<int>::max()},
        {-1e12, std::numeric_limits<int>::min()},
    };
    for (const auto& [value, calories] : cases) {
        const ElasticFood food(ElasticResult{{"calories", value}});
        EXPECT_EQ(food.Calories, calories)
            << value.To<double>().value_or(0) << " " << (value.As<QString>() ? *value.As<QString>() : QString());
    }
}
