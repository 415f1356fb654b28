#include "model/food/BodyUnits.h"

#include "base/Numbers.h"
#include "model/user/LocalUser.h"

namespace {

bool UserUsesMetric()
{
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

QString BodyUnits::MilesToLocalString(float miles)
{
    return UserUsesMetric() ? FormatNumber(MilesToKM(miles), u"######0.##") + " km"
                            : FormatNumber(miles, u"######0.#") + " miles";
}
