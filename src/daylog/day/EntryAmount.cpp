/*
 * Works out the amount and unit in which an entry is shown, and puts them into words. The
 * constructor prefers the unit chosen for the entry, if the food still offers it, and otherwise
 * takes the weight or volume of the serving. Household volumes of that second kind become
 * milliliters for users who want them. Describe and the portion dialog both build on the result,
 * so a row and its dialog agree on the unit.
 */
#include "daylog/day/EntryAmount.h"

#include "base/Numbers.h"
#include "daylog/portions/PortionUnits.h"
#include "model/food/BaseFood.h"
#include "model/food/MeasurementConversionInfo.h"
#include "model/user/LocalUser.h"

namespace {

/// 0 for a unit that stays as it is.
float LocalMillilitersIn(const QString& unit)
{
    if (!LocalUser::Instance || !LocalUser::Instance->UsesMLVolume())
        return 0;
    const QString key = unit.toLower();
    if (key == u"tsp")
        return 4.92892f;
    if (key == u"tbsp")
        return 14.7868f;
    return key == u"cup" || key == u"cups" ? 236.588f : 0;
}

QString VolumeLabelOf(const BaseFood& food)
{
    const QString label = food.ServingSizeLabelVolume();
    return label == u"alt_OZ" ? "oz" : label;
}

} // namespace

// The entry's food must exist, since it is dereferenced at once; Describe tests for it before it
// comes here.
EntryAmount::EntryAmount(const EatenFood& entry)
{
    const FoodPtr food = entry.Food();
    // The wheels' own table, so that a row shows the amount that was picked.
    const PortionUnits units(*food);
    if (const Measure* serving = entry.MeasurementLabel.isEmpty() ? nullptr : units.Find(entry.MeasurementLabel)) {
        IsChosenUnit = true;
        PerServing = serving->Amount;
        Unit = entry.MeasurementLabel;
    } else {
        Unit = entry.UsedServingWeight ? food->ServingSizeLabelWeight() : VolumeLabelOf(*food);
        PerServing = std::abs(entry.UsedServingWeight ? food->ServingSizeWeight() : food->ServingSizeVolume());
    }
    Amount = PerServing * entry.Portion;

    if (const float milliliters = IsChosenUnit ? 0 : LocalMillilitersIn(Unit); milliliters > 0) {
        Unit = "ML";
        // For a serving of 2 tbsp, a portion of 1 is 29.57 and shows as 30 ML. The amount is
        // rounded from the exact product, not from the rounded serving.
        Amount = float(RoundHalfEven(Amount * milliliters));
        PerServing *= milliliters;
        // A serving below 1 ML stays unrounded, because 0.49 would become 0 and
        // EatenFoodButton::EditPortion divides by this value.
        if (PerServing >= 1)
            PerServing = float(RoundHalfEven(PerServing));
    }
}

QString EntryAmount::Describe(const EatenFood& entry)
{
    const FoodPtr food = entry.Food();
    if (!food)
        return entry.DisplayName();
    const EntryAmount shown(entry);
    const QString name = food->DisplayName();
    // A chosen unit reads as the wheels would show it, at most 999; the portion itself is kept.
    const float amount =
        shown.IsChosenUnit ? std::min(shown.Amount, Nutrition::MeasurementConversionInfo::MaxAmount) : shown.Amount;
    QStringList words{FormatNumber(amount, u"####0.##"), shown.Unit};
    // The name is left out when the unit already says it, so an egg counted in "egg" reads "2 egg"
    // and not "2 egg egg".
    if (shown.Unit.compare(name, shown.IsChosenUnit ? Qt::CaseInsensitive : Qt::CaseSensitive) != 0)
        words << name;
    if (!shown.IsChosenUnit)
        words << entry.GetPortionString();
    // The portion text can be empty or start with a space, and simplified() removes the surplus
    // spaces that joining leaves.
    return words.join(u' ').simplified();
}
