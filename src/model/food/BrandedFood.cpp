/*
 * Fills catalogue foods and proposals from existing foods, the former by selected facts and the
 * latter field by field, and compares catalogue foods by nutrients or by name.
 */
#include "model/food/BrandedFood.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "model/food/CustomFood.h"

BrandedFood::BrandedFood()
{
    SetVerified(0);
    SetDisputed(0);
    SetCategory(QStringLiteral("custom"));
}

BrandedFood::BrandedFood(const CustomFood& scanned)
    : BrandedFood()
{
    CopyFacts(scanned);
    SetIcon(scanned.Icon());
    SetUniqueID(scanned.UPC());
}

QString BrandedFood::Fingerprint() const
{
    QString text = QString::number(Calories());
    // The invariant style keeps the text independent of the user's locale.
    for (const float grams : {Carbs(), Fat(), Protein(), Fiber()})
        text += FormatNumber(grams, u"####.0", NumberStyle::Invariant);
    return text;
}

int BrandedFood::CompareTo(const BrandedFood& other) const
{
    return CompareText(DisplayName(), other.DisplayName());
}

NewBrandedFood::NewBrandedFood(const BaseFood& food)
    : NewBrandedFood()
{
    LoadFromFood(food);
}

void NewBrandedFood::LoadFromFood(const BaseFood& food)
{
    // Cleared first, so that no field of a previously loaded food survives.
    SyncData().Clear();
    for (const auto& [key, value] : food.SyncData()) {
        // These keys describe the source's own server record, not the food.
        if (key == u"createdAt" || key == u"updatedAt" || key == u"objectId")
            continue;
        Log::Debug(Log::Model, key);
        Set(key, value);
    }
}
