/*
 * Works out in which units a food can be portioned and how much of each makes one serving. The
 * constructor gets a conversion table from `Calculator`, turns its rows into the list through
 * `Offer`, and picks the default from that list, so table and list must be filled before
 * `ChooseDefault` runs. `Offer` stores units in the standard spelling and `Find` compares in it,
 * which keeps two spellings of a unit from being listed twice. The last unit used is separate from
 * all this: it sits in the device's preferences under the food's id.
 */
#include "daylog/portions/PortionUnits.h"

#include "device/Device.h"
#include "model/food/Calculator.h"
#include "model/food/CustomFood.h"
#include "model/food/QuickFoods.h"
#include "model/user/LocalUser.h"

#include <cmath>

namespace {

using Nutrition::Calculator;

/// A food's id can come from outside the app, so it must not be able to name one of the app's own keys.
constexpr auto LastUnitGroup = "LastUnit";

bool IsOwnFood(const BaseFood& food)
{
    return dynamic_cast<const CustomFood*>(&food) != nullptr;
}

bool IsNoVolumeUnit(const QString& label)
{
    return Calculator::ConvertVolumeStringToEnum(label) == Nutrition::FoodMeasurementVolume::Unique;
}

/// "cup" for "Cups", "oz" for "alt_OZ"; a food's own unit stays as it is.
QString StandardSpelling(const QString& label)
{
    if (const auto weight = Calculator::ConvertWeightStringToEnum(label);
        weight != Nutrition::FoodMeasurementWeight::NAN_Last)
        return Calculator::ConverWeightEnumToString(weight);
    return IsNoVolumeUnit(label) ? label
                                 : Calculator::ConvertVolumeEnumToString(Calculator::ConvertVolumeStringToEnum(label));
}

bool IsUsableAmount(float amount)
{
    return std::isfinite(amount) && amount > 0;
}

} // namespace

PortionUnits::PortionUnits(const BaseFood& food)
{
    const bool own = IsOwnFood(food);
    const bool liquid = QuickFoods::IsWater(food.ID()) || food.IsDrink();
    const QString weightLabel = food.ServingSizeLabelWeight();
    // A liquid with no volume label is treated as if labelled in millilitres.
    const QString volumeLabel =
        liquid && food.ServingSizeLabelVolume().isEmpty() ? "ml" : food.ServingSizeLabelVolume();
    const float size = food.ServingSizeWeight();
    m_table = own ? Calculator::GetAllPossibleConversions(weightLabel, size, liquid, false)
                  : Calculator::GetAllPossibleConversions(&food, liquid, false);

    for (const auto& [unit, amount] : m_table.Weights)
        Offer(Calculator::ConverWeightEnumToString(unit), amount);
    for (const auto& [unit, amount] : m_table.Volumes) {
        if (unit != Nutrition::FoodMeasurementVolume::Unique)
            Offer(Calculator::ConvertVolumeEnumToString(unit), amount);
        else if (own && !weightLabel.isEmpty())
            Offer(weightLabel, m_table.AmountIn(weightLabel));
        else if (!own && IsNoVolumeUnit(volumeLabel))
            Offer(volumeLabel, amount, true);
    }
    // Keeps the list from ending up empty, which `ChooseDefault` relies on when it takes the
    // front. Nothing is listed yet and the amount is made usable, so this offer cannot be turned
    // down; a size of 0 becomes 1.
    if (m_servings.empty())
        Offer(weightLabel, IsUsableAmount(size) ? size : 1);
    m_default = ChooseDefault(food, volumeLabel);
}

// The pointer leads into `m_servings`, so a later `Offer` can leave it dangling.
const Measure* PortionUnits::Find(const QString& unit) const
{
    const QString wanted = StandardSpelling(unit);
    const auto found = std::find_if(m_servings.begin(), m_servings.end(), [&](const Measure& serving) {
        return serving.Unit.compare(wanted, Qt::CaseInsensitive) == 0;
    });
    return found == m_servings.end() ? nullptr : &*found;
}

QString PortionUnits::LastUsed(const QString& foodID, const QString& fallback)
{
    return Device::Instance().Preferences().GetString(foodID, fallback, LastUnitGroup);
}

void PortionUnits::SetLastUsed(const QString& foodID, const QString& unit)
{
    Device::Instance().Preferences().SetString(foodID, unit, LastUnitGroup);
}

// The first offer of a unit wins: a later one is dropped, even under another spelling, and so is
// an amount that is 0, negative, infinite or NaN.
void PortionUnits::Offer(const QString& unit, float amount, bool first)
{
    if (IsUsableAmount(amount) && !Find(unit))
        m_servings.insert(first ? m_servings.begin() : m_servings.end(), {StandardSpelling(unit), amount});
}

Measure PortionUnits::ChooseDefault(const BaseFood& food, const QString& volumeLabel) const
{
    QString unit = food.ServingSizeLabelWeight();
    // A label outside the weight dictionary, on a food that prefers weight, skips this block and
    // is looked up as it stands.
    if (Calculator::WeightEnumDictionary.Contains(unit.trimmed()) || !food.ServingTypePrefIsWeight()) {
        const bool metric = LocalUser::Instance && LocalUser::Instance->UsesMetric();
        if (!IsOwnFood(food) && (IsNoVolumeUnit(volumeLabel) || food.PreferVolume())) {
            unit = volumeLabel;
            // The table only comes close to a stated volume: by its weight, a cup of milk is 1.03 cups.
            const Measure* offered = Find(unit);
            if (offered && !IsNoVolumeUnit(food.ServingSizeLabelVolume()) && IsUsableAmount(food.ServingSizeVolume()))
                return {offered->Unit, food.ServingSizeVolume()};
        } else if (StandardSpelling(unit) == (metric ? u"oz" : u"g")) {
            // Ounces become grams for a metric user and grams become ounces for others, which
            // includes the case of no user; another weight stays as labelled.
            unit = metric ? "g" : "oz";
        }
    }
    const Measure* offered = Find(unit);
    return offered ? *offered : m_servings.front();
}
