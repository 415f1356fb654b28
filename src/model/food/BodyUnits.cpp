/*
 * Converts body measures between the stored pounds, inches and miles and the user's own units, and
 * formats them as text. The preference is looked up afresh on every conversion to or from local
 * units, so a changed choice shows on the next call. The metabolic rate stands apart: it takes
 * pounds and inches whatever the preference.
 */
#include "model/food/BodyUnits.h"

#include "base/Numbers.h"
#include "model/user/LocalUser.h"

namespace {

bool UserUsesMetric()
{
    // Without a loaded user the stored units are kept as they are.
    return LocalUser::Instance && LocalUser::Instance->UsesMetric();
}

} // namespace

float BodyUnits::LbsToLocal(float pounds)
{
    return UserUsesMetric() ? PoundsToKG(pounds) : pounds;
}

float BodyUnits::KGToLocal(float kg)
{
    return UserUsesMetric() ? kg : KGToPounds(kg);
}

float BodyUnits::LocalToPounds(float weight)
{
    return UserUsesMetric() ? KGToPounds(weight) : weight;
}

float BodyUnits::LocalToInches(float length)
{
    return UserUsesMetric() ? CMtoInches(length) : length;
}

float BodyUnits::MilesToLocal(float miles)
{
    return UserUsesMetric() ? MilesToKM(miles) : miles;
}

float BodyUnits::LocalToMiles(float distance)
{
    return UserUsesMetric() ? KMToMiles(distance) : distance;
}

QString BodyUnits::LbsToLocalString(float pounds)
{
    return FormatNumber(LbsToLocal(pounds), u"#####0.#") + (UserUsesMetric() ? " KG" : " Lbs");
}

QString BodyUnits::HeightToLocalString(float inches)
{
    // The inches are rounded before they are split, or 71.6 would come to 5 feet and 12 inches.
    return UserUsesMetric() ? QString::number(RoundToInt(InchesToCM(inches)))
                            : FeetAndInches(TruncateToInt(std::round(inches)));
}

QString BodyUnits::LocalHeightString(int height)
{
    return UserUsesMetric() ? QString::number(height) : FeetAndInches(height);
}

QString BodyUnits::FeetAndInches(int inches)
{
    // The floor keeps the remainder between 0 and 11 for negative input too: -1 gives -1 feet and
    // 11 inches, where integer division would give 0 and -1.
    const int feet = int(std::floor(inches / 12.0));
    return QString("%1' %2\"").arg(feet).arg(inches - 12 * feet);
}

QString BodyUnits::MilesToLocalString(float miles)
{
    return UserUsesMetric() ? FormatNumber(MilesToKM(miles), u"######0.##") + " km"
                            : FormatNumber(miles, u"######0.#") + " miles";
}

int BodyUnits::CalculateBMR(float weight, float height, float age, bool isMale)
{
    const float kilograms = weight * 0.453592f;
    const float centimetres = height * 2.54f;
    // For a man of 150 pounds, 68 inches and 30 years this is about 1615, or 32.3 fifties, so the
    // result is 1600.
    const float x = (isMale ? 5.0f : -161.0f) + (10.0f * kilograms + 6.25f * centimetres - 5.0f * age);
    return static_cast<int>(RoundHalfEven(x / 50.0f)) * 50;
}
