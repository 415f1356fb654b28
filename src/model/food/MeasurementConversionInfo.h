#pragma once

#include "base/OrderedMap.h"

namespace Nutrition {

/// `NAN_Last` stands for a label that is no weight.
enum class FoodMeasurementWeight { Grams, Ounces, Pounds, Kilograms, Milliliters, NAN_Last };
/// `Unique` is the food's own unit, such as a slice.
enum class FoodMeasurementVolume { Teaspoons, Tablespoons, Cups, Milliliters, Unique, NAN_Last };

/// How much one serving or portion of a food is in each unit that applies to it, in the order the units are offered.
struct MeasurementConversionInfo {
    using WeightMap = OrderedMap<FoodMeasurementWeight, float>;
    using VolumeMap = OrderedMap<FoodMeasurementVolume, float>;
    /// The most that a portion picker can show.
    static constexpr float MaxAmount = 999;

    MeasurementConversionInfo() = default;
    MeasurementConversionInfo(WeightMap weights, VolumeMap volumes, bool clamp = false);

    WeightMap Weights;
    /// `Unique` holds -1 (0 once clamped) when the food has a real volume unit instead.
    VolumeMap Volumes;

    /// True for the table of no food or of no portion.
    bool IsEmpty() const { return Weights.IsEmpty() && Volumes.IsEmpty(); }
    /// The amount in the unit that the label names (any other label is the food's own unit), or 0 when the table has no
    /// positive amount for it. Portions are worked out from a table that was not clamped.
    float AmountIn(const QString& label) const;

    /// Holds every amount within 0 and `MaxAmount`.
    void ApplyClamp() { ApplyPortion(1); }
    /// Multiplies every amount, then clamps.
    void ApplyPortion(float portion);
};

} // namespace Nutrition
