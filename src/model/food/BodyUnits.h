#pragma once

#include <QString>

/// Converts body weights, heights and distances between the stored units (pounds, inches, miles) and the user's own.
///
/// "Local" is kilograms, centimetres and kilometres while the user has chosen metric units.
struct BodyUnits {
    static float PoundsToKG(float pounds) { return pounds * 0.453592f; }
    static float KGToPounds(float kg) { return kg * 2.20462f; }
    static float InchesToCM(float inches) { return inches * 2.54f; }
    static float FeetToCM(float feet) { return feet * 30.48f; }
    static float CMtoInches(float cm) { return cm * 0.393701f; }
    static float KMToMiles(float km) { return km * 0.621371f; }
    static float MilesToKM(float miles) { return miles * 1.60934f; }

    static float LbsToLocal(float pounds);
    static float KGToLocal(float kg);
    static float LocalToPounds(float weight);
    static float LocalToInches(float length);
    static float MilesToLocal(float miles);
    static float LocalToMiles(float distance);

    /// The basal metabolic rate in kilocalories a day, on a multiple of 50 (halves to even): pounds, inches and years.
    static int CalculateBMR(float weight, float height, float age, bool isMale);

    /// "150 Lbs" or "68 KG".
    static QString LbsToLocalString(float pounds);
    /// `5' 8"`, or the whole centimetres without a unit: "173".
    static QString HeightToLocalString(float inches);
    /// `5' 8"` for 68.
    static QString FeetAndInches(int inches);
    /// A height already in the user's unit: the whole centimetres without a unit, or feet and inches.
    static QString LocalHeightString(int height);
    /// "3.1 miles" or "4.99 km".
    static QString MilesToLocalString(float miles);
};
