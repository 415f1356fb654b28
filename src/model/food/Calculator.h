#pragma once

#include "model/food/BodyUnits.h"
#include "model/food/DietTemplate.h"
#include "model/food/MeasurementConversionInfo.h"

class BaseFood;
class NutritionGoal;

namespace Nutrition {

enum class ExerciseType { None, Light, Moderate, Heavy, Import };

/// The body and food arithmetic that the whole app shares: all in `float`, in the written order, halves rounding to
/// even.
struct Calculator : BodyUnits {
    // Energy, in kilocalories a day.
    static float GetExerciseMultiplier(ExerciseType exercise);
    /// The basal metabolic rate, to the nearest 50.
    static int CalculateBMR(float weightLbs, float heightInches, int ageYears, bool tryingToGainWeight);
    /// At least 1200; for the user's age.
    static int GetCalorieGoal(float weightInLbs, float goalWeight, float heightInInch, ExerciseType exercise);
    /// -1 when the goal cannot be reached at this speed.
    static int GetMonthsToGoal(float weightInLbs, float heightInInches, int ageYears, float goalWeightInLbs,
                               float speedMultiplier);
    static void SetupNutritionGoal(NutritionGoal& goal, const DietTemplate::NutritionGoalTemplate& goalTemplate,
                                   float weightInLbs, float goalWeight, float heightInInch, ExerciseType exercise,
                                   float calorieAdjust);

    // Food amounts. The pairs are not all exact inverses, and logged portions rely on these very constants.
    static float GramsToOunces(float grams) { return grams * 0.035274f; }
    static float OuncesToGrams(float ounces) { return ounces / 0.035274f; }
    static float GramsToPounds(float grams) { return grams * 0.00220462f; }
    static float PoundsToGrams(float pounds) { return pounds / 0.00220462f; }
    static float GramsToKilograms(float grams) { return grams / 1000; }
    static float KilogramsToGrams(float kilograms) { return kilograms * 1000; }
    static float GramsToCups(float grams) { return grams * 0.00422675f; }
    static float CupsToGrams(float cups) { return cups / 0.00422675f; }
    static float OuncesToCups(float ounces) { return ounces * 0.125f; }
    static float CupsToTeaspoons(float cups) { return cups * 48; }
    static float TeaspoonsToCups(float teaspoons) { return teaspoons / 48.6922f; }
    static float CupsToTablespoons(float cups) { return cups * 16; }
    static float TablespoonsToCups(float tablespoons) { return tablespoons * 0.0625f; }
    static float CupsToMilliliters(float cups) { return cups * 236.588f; }
    static float MillilitersToCups(float milliliters) { return milliliters / 236.588f; }
    static float OuncesToMilliliters(float ounces) { return ounces * 29.5735f; }
    static float MillilitersToFluidOunces(float milliliters) { return milliliters * 0.033814f; }
    static float FluidOuncesToMilliliters(float fluidOunces) { return fluidOunces / 0.033814f; }
    static float CaloriesToJoules(float calories) { return calories * 4.184f; }
    static float JoulesToCalories(float joules) { return joules / 4.184f; }
    static float TeaspoonsToTablespoons(float teaspoons) { return teaspoons * 0.333333f; }
    static float TablespoonsToTeaspoons(float tablespoons) { return tablespoons / 0.333333f; }

    // Unit labels; the keys are lower case, and "ml" is no weight label.
    static const OrderedMap<QString, FoodMeasurementWeight> WeightEnumDictionary;
    static const OrderedMap<QString, FoodMeasurementVolume> VolumeEnumDictionary;
    /// `NAN_Last` for an unknown label.
    static FoodMeasurementWeight ConvertWeightStringToEnum(const QString& weightString);
    /// `Unique` for an unknown label.
    static FoodMeasurementVolume ConvertVolumeStringToEnum(const QString& volumeString);
    static bool IsWeight(const QString& measurement);
    static QString ConverWeightEnumToString(FoodMeasurementWeight weightEnum);
    static QString ConvertVolumeEnumToString(FoodMeasurementVolume volumeEnum);
    // These give -1 for a unit that cannot be converted.
    static float CalculateGramsFromFoodMeasurementWeight(FoodMeasurementWeight weight, float unit);
    static float CalculateCupsFromFoodMeasurementVolume(FoodMeasurementVolume volume, float unit);

    // Serving tables. Forcing millilitres, as for a drink, adds them and leaves out pounds and kilograms.
    /// One serving; empty without a food.
    static MeasurementConversionInfo GetAllPossibleConversions(const BaseFood* baseFood, bool forceML,
                                                               bool clampValues);
    /// So many units of one label.
    static MeasurementConversionInfo GetAllPossibleConversions(const QString& label, float measurement,
                                                               bool forceIncludeML, bool clampValues);
    /// So many servings, clamped; empty for a portion of 0 or less.
    static MeasurementConversionInfo GetAllPossibleConversions(const BaseFood* baseFood, float portion, bool forceML);

    /// The fractional part in hundredths, reduced: "3/4", or "-" for none.
    static QString DecimalToFraction(float value);
    static int GCD(int a, int b);
    /// -1 for a text that is no fraction.
    static float FractionToDecimal(const QString& fraction);
};

} // namespace Nutrition
