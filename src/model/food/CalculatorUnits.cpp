/*
 * Converts food amounts between units and builds the tables that show one amount in every unit it
 * can take. Labels are first mapped to enum values; weights then pass through grams and volumes
 * through cups, from which the other units are derived. A serving table joins both sides, with the
 * `Unique` volume standing for a unit of the food's own, and scaling or clamping comes last. The
 * fraction helpers at the end work independently of the tables.
 */
#include "base/Log.h"
#include "base/Numbers.h"
#include "model/food/BaseFood.h"
#include "model/food/Calculator.h"

#include <cmath>
#include <numeric>

namespace Nutrition {

namespace {

using Weight = FoodMeasurementWeight;
using Volume = FoodMeasurementVolume;

bool IsMillilitersLabel(const QString& label)
{
    return label.compare(u"ml", Qt::CaseInsensitive) == 0;
}

MeasurementConversionInfo::WeightMap WeightAmounts(Weight unit, float amount, bool forceML)
{
    // Leaves the map empty for an unknown label, since the conversion below would return -1 and
    // that would be spread over the units as if it were an amount.
    if (unit == Weight::NAN_Last)
        return {};
    const float grams = Calculator::CalculateGramsFromFoodMeasurementWeight(unit, amount);
    // 2 ounces become 56.7 g, and from these 0.125 pounds and 0.0567 kg.
    MeasurementConversionInfo::WeightMap weights{{Weight::Grams, grams},
                                                 {Weight::Ounces, Calculator::GramsToOunces(grams)}};
    if (!forceML) {
        weights.Set(Weight::Pounds, Calculator::GramsToPounds(grams));
        weights.Set(Weight::Kilograms, Calculator::GramsToKilograms(grams));
    }
    return weights;
}

void AddVolumeAmounts(MeasurementConversionInfo::VolumeMap& volumes, float cups, bool withMilliliters)
{
    // Half a cup gives 24 teaspoons, 8 tablespoons and 118.3 ml.
    volumes.Set(Volume::Teaspoons, Calculator::CupsToTeaspoons(cups));
    volumes.Set(Volume::Tablespoons, Calculator::CupsToTablespoons(cups));
    volumes.Set(Volume::Cups, cups);
    if (withMilliliters)
        volumes.Set(Volume::Milliliters, Calculator::CupsToMilliliters(cups));
}

} // namespace

const OrderedMap<QString, Weight> Calculator::WeightEnumDictionary{
    {"g", Weight::Grams},    {"oz", Weight::Ounces},    {"alt_oz", Weight::Ounces},
    {"lbs", Weight::Pounds}, {"kg", Weight::Kilograms},
};

const OrderedMap<QString, Volume> Calculator::VolumeEnumDictionary{
    {"ml", Volume::Milliliters}, {"cup", Volume::Cups},         {"cups", Volume::Cups},
    {"tsp", Volume::Teaspoons},  {"tbsp", Volume::Tablespoons},
};

Weight Calculator::ConvertWeightStringToEnum(const QString& weightString)
{
    return WeightEnumDictionary.Get(weightString.trimmed().toLower(), Weight::NAN_Last);
}

Volume Calculator::ConvertVolumeStringToEnum(const QString& volumeString)
{
    return VolumeEnumDictionary.Get(volumeString.trimmed().toLower(), Volume::Unique);
}

bool Calculator::IsWeight(const QString& measurement)
{
    return WeightEnumDictionary.Contains(measurement.toLower());
}

QString Calculator::ConverWeightEnumToString(Weight weightEnum)
{
    // The enum's number is the index, so the list has to follow the enum's order. `value` returns
    // an empty string for a number outside the list, such as an unknown unit. Alternative
    // spellings are not restored: "alt_oz" comes back as "oz".
    return QStringList{"g", "oz", "lbs", "kg", "ml"}.value(int(weightEnum));
}

QString Calculator::ConvertVolumeEnumToString(Volume volumeEnum)
{
    return QStringList{"tsp", "tbsp", "cup", "ml"}.value(int(volumeEnum));
}

float Calculator::CalculateGramsFromFoodMeasurementWeight(Weight weight, float unit)
{
    switch (weight) {
    case Weight::Grams:
    // Counts a millilitre as one gram. `ConvertWeightStringToEnum` never returns this unit, so it
    // applies only to callers that pass the enum value themselves.
    case Weight::Milliliters:
        return unit;
    case Weight::Ounces:
        return OuncesToGrams(unit);
    case Weight::Pounds:
        return PoundsToGrams(unit);
    case Weight::Kilograms:
        return KilogramsToGrams(unit);
    default:
        return -1;
    }
}

float Calculator::CalculateCupsFromFoodMeasurementVolume(Volume volume, float unit)
{
    switch (volume) {
    case Volume::Teaspoons:
        // Not the inverse of `CupsToTeaspoons`: 48 teaspoons give 0.986 cups, which convert back
        // to 47.3.
        return TeaspoonsToCups(unit);
    case Volume::Tablespoons:
        return TablespoonsToCups(unit);
    case Volume::Cups:
        return unit;
    case Volume::Milliliters:
        return MillilitersToCups(unit);
    default:
        return -1;
    }
}

MeasurementConversionInfo Calculator::GetAllPossibleConversions(const BaseFood* baseFood, bool forceML,
                                                                bool clampValues)
{
    if (!baseFood)
        return {};
    const float weight = baseFood->ServingSizeWeight();
    const float volume = baseFood->ServingSizeVolume();
    const QString volumeLabel = baseFood->ServingSizeLabelVolume();
    const Weight weightUnit = ConvertWeightStringToEnum(baseFood->ServingSizeLabelWeight());
    const Volume volumeUnit = ConvertVolumeStringToEnum(volumeLabel);
    const bool weighedInML = IsMillilitersLabel(baseFood->ServingSizeLabelWeight());
    // A serving whose weight label is "ml" has its volume in the weight field, so cups come from
    // there: 250 ml make 1.06 cups. Otherwise the volume label decides.
    float cups = weighedInML ? MillilitersToCups(weight) : CalculateCupsFromFoodMeasurementVolume(volumeUnit, volume);

    MeasurementConversionInfo table(WeightAmounts(weightUnit, weight, forceML), {});
    if (baseFood->IsDrink()) {
        // One serving is one of the food's own unit, whatever volume size is stored.
        if (volumeUnit == Volume::Unique)
            table.Volumes.Set(Volume::Unique, 1);
        // For a drink, a weight in ounces or grams overrides the cups worked out from the volume
        // label. Ounces are read as fluid ounces, so 12 make 1.5 cups; 240 g make 1.01. With other
        // weight units the earlier figure stays.
        if (weightUnit == Weight::Ounces)
            cups = OuncesToCups(weight);
        else if (weightUnit == Weight::Grams)
            cups = GramsToCups(weight);
        AddVolumeAmounts(table.Volumes, cups, true);
    } else if (volumeUnit == Volume::Unique) {
        // A food with neither a known weight unit nor a volume label is counted by its weight
        // size, otherwise by its volume size. No cups can be derived from an own unit, so the
        // table ends here, before the clamp.
        table.Volumes.Set(Volume::Unique, weightUnit == Weight::NAN_Last && volumeLabel.isEmpty() ? weight : volume);
        return table;
    } else {
        // -1 marks that the volume is a standard unit and the food has none of its own.
        table.Volumes.Set(Volume::Unique, -1);
        AddVolumeAmounts(table.Volumes, cups, forceML || weighedInML || IsMillilitersLabel(volumeLabel));
    }
    if (clampValues)
        table.ApplyClamp();
    return table;
}

MeasurementConversionInfo Calculator::GetAllPossibleConversions(const QString& label, float measurement,
                                                                bool forceIncludeML, bool clampValues)
{
    // The label may name a weight or a volume. A volume label leaves the weight side empty, and
    // the branches below then fill the volume side.
    MeasurementConversionInfo table(WeightAmounts(ConvertWeightStringToEnum(label), measurement, forceIncludeML), {});
    if (const Volume unit = ConvertVolumeStringToEnum(label); unit != Volume::Unique) {
        table.Volumes.Set(Volume::Unique, -1);
        AddVolumeAmounts(table.Volumes, CalculateCupsFromFoodMeasurementVolume(unit, measurement),
                         forceIncludeML || unit == Volume::Milliliters);
    } else if (forceIncludeML && table.Weights.Contains(Weight::Ounces)) {
        // Reached when a weight is to be shown in millilitres too: 8 ounces count as one cup,
        // about 236.6 ml.
        table.Volumes.Set(Volume::Unique, 1);
        AddVolumeAmounts(table.Volumes, OuncesToCups(table.Weights.Get(Weight::Ounces)), true);
    } else {
        // Everything else, an unknown label included, keeps its plain number under `Unique`.
        table.Volumes.Set(Volume::Unique, measurement);
    }
    if (clampValues)
        table.ApplyClamp();
    return table;
}

MeasurementConversionInfo Calculator::GetAllPossibleConversions(const BaseFood* baseFood, float portion, bool forceML)
{
    if (portion <= 0)
        return {};
    // Fetched unclamped, so that the portion scales the raw amounts and not already clamped ones.
    MeasurementConversionInfo table = GetAllPossibleConversions(baseFood, forceML, false);
    table.ApplyPortion(portion);
    return table;
}

QString Calculator::DecimalToFraction(float value)
{
    const float fraction = value - std::floor(value);
    // Written as a negation so that NaN, for which every comparison is false, also ends here.
    if (!(fraction > 0))
        return "-";
    // Only the fractional part counts: 2.75 leaves 75 hundredths, and the divisor 25 reduces them
    // to "3/4". Further digits are cut off, so a third reads "33/100".
    const int hundredths = TruncateToInt(fraction * 100);
    const int divisor = GCD(hundredths, 100);
    return QString("%1/%2").arg(hundredths / divisor).arg(100 / divisor);
}

int Calculator::GCD(int a, int b)
{
    return std::gcd(a, b);
}

float Calculator::FractionToDecimal(const QString& fraction)
{
    if (const QStringList parts = fraction.split(u'/'); parts.size() == 2) {
        const std::optional<float> numerator = ParseFloat(parts[0]);
        const std::optional<float> denominator = ParseFloat(parts[1]);
        // "3/4" gives 0.75. A zero denominator falls through to the -1 below, like a text without
        // exactly one slash or with a part that is no number.
        if (numerator && denominator && *denominator != 0)
            return *numerator / *denominator;
    }
    Log::Debug(Log::Model, "Did not receive a valid Fraction String");
    return -1;
}

} // namespace Nutrition
