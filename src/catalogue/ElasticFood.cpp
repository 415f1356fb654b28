/*
 * Reads a search hit into typed fields and copies these into a new custom food. The readers write
 * a field only when the hit has a value for it, so the defaults in the class stand for whatever is
 * missing. A value of the wrong kind does overwrite the default, with 0 or an empty text.
 */
#include "catalogue/ElasticFood.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "model/food/CustomFood.h"

#include <cmath>
#include <limits>

namespace {

/// A number, or the number that a text holds; nothing for an absent or null field, 0 for any other value.
std::optional<double> NumberField(const ElasticResult& result, const QString& key)
{
    const ParseValue value = result.Get(key);
    if (value.IsNull())
        return std::nullopt;
    if (const QString* text = value.As<QString>())
        return ParseDouble(*text).value_or(0);
    // Taken out before the number conversion, so that true counts as 0 like other values that are
    // no number.
    if (value.As<bool>())
        return 0;
    const std::optional<double> number = value.To<double>();
    return number && std::isfinite(*number) ? *number : 0;
}

void ReadNumber(const ElasticResult& result, const QString& key, float& field)
{
    // For ServingSizeWeight, whose default is 1, a null leaves 1 while a text that is no number
    // gives 0.
    if (const std::optional<double> number = NumberField(result, key))
        field = float(*number);
}

void ReadText(const ElasticResult& result, const QString& key, QString& field)
{
    const ParseValue value = result.Get(key);
    if (value.IsNull())
        return;
    const QString* text = value.As<QString>();
    // A number where a text belongs empties the field, whereas the null handled above leaves it
    // alone.
    field = text ? *text : QString();
}

/// Halves away from zero, within the range of int.
int WholeCalories(double value)
{
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Clamped while still a double, because converting one beyond int's range is undefined. 249.5
    // gives 250 and -249.5 gives -250.
    return int(std::clamp(std::round(value), lowest, highest));
}

} // namespace

ElasticFood::ElasticFood(const ElasticResult& result)
{
    ReadText(result, "food_name", FoodName);
    ReadText(result, "brand_name", BrandName);
    ReadNumber(result, "serving_size_weight", ServingSizeWeight);
    ReadText(result, "serving_type_weight", ServingTypeWeight);
    ReadNumber(result, "serving_size_volume", ServingSizeVolume);
    ReadText(result, "serving_type_volume", ServingTypeVolume);
    // Calories is an int, so it cannot go through ReadNumber and is rounded here instead.
    if (const std::optional<double> calories = NumberField(result, "calories"))
        Calories = WholeCalories(*calories);
    ReadNumber(result, "carbs", Carbs);
    ReadNumber(result, "fat", Fat);
    ReadNumber(result, "protein", Protein);
    ReadNumber(result, "sugar_alcohol", SugarAlcohol);
    ReadNumber(result, "dietary_fiber", DietaryFiber);
}

std::shared_ptr<CustomFood> ElasticFood::ToCustomFood() const
{
    auto food = std::make_shared<CustomFood>();
    // A fresh GUID on each call: converting the same hit twice gives two separate foods. BrandName
    // is not carried over.
    food->SetID(NewGuid());
    food->SetDisplayName(FoodName);
    food->SetCalories(Calories);
    food->SetProtein(Protein);
    food->SetFat(Fat);
    food->SetCarbs(Carbs);
    food->SetFiber(DietaryFiber);
    food->SetSugarAlcohol(SugarAlcohol);
    food->SetServingSizeWeight(ServingSizeWeight);
    food->SetServingSizeLabelWeight(ServingTypeWeight);
    food->SetServingSizeVolume(ServingSizeVolume);
    food->SetServingSizeLabelVolume(ServingTypeVolume);
    return food;
}
