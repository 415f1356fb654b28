/*
 * Answers how much of a food there is in a unit and rescales whole tables of such amounts, one
 * table for weights and one for volumes. Clamping is a scaling by 1, so both share the same
 * limits.
 */
#include "model/food/MeasurementConversionInfo.h"

#include "model/food/Calculator.h"

#include <cmath>

namespace Nutrition {

MeasurementConversionInfo::MeasurementConversionInfo(WeightMap weights, VolumeMap volumes, bool clamp)
    : Weights(std::move(weights))
    , Volumes(std::move(volumes))
{
    if (clamp)
        ApplyClamp();
}

float MeasurementConversionInfo::AmountIn(const QString& label) const
{
    const FoodMeasurementWeight weight = Calculator::ConvertWeightStringToEnum(label);
    const float amount = weight == FoodMeasurementWeight::NAN_Last
                             ? Volumes.Get(Calculator::ConvertVolumeStringToEnum(label))
                             : Weights.Get(weight);
    return std::isfinite(amount) && amount > 0 ? amount : 0;
}

void MeasurementConversionInfo::ApplyPortion(float portion)
{
    const auto scale = [portion](auto& amounts) {
        for (const auto& entry : amounts) {
            const float amount = entry.second * portion;
            // The test is false for a NaN and for the -1 of `Unique`, so both become 0.
            amounts[entry.first] = amount > 0 ? std::min(amount, MaxAmount) : 0;
        }
    };
    scale(Weights);
    scale(Volumes);
}

} // namespace Nutrition
