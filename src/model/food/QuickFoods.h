#pragma once

#include <QString>
#include <memory>
#include <vector>

class BaseFood;

/// The foods that the app makes itself, for grams of one nutrient and for water; none of them gets an ordinary tile.
namespace QuickFoods {

/// The tile that asks for all three nutrients; it has no food.
inline const QString QuickAddID = QStringLiteral("quicktressin");
/// What stands in the hidden foods for that tile.
inline const QString HiddenID = QStringLiteral("quick_tressin");
inline const QString WaterID = QStringLiteral("quickwater");

inline bool IsQuick(const QString& id)
{
    return id.startsWith(u"quick");
}

/// The one rule for what water is: the app's own water food, by its id, wherever that id is met.
inline bool IsWater(QStringView id)
{
    return id == WaterID;
}

// These put the foods into the food database, on this device only, when they are not there yet.

/// One gram each of carbohydrate, fat and protein.
std::vector<std::shared_ptr<BaseFood>> Macros();
/// A serving is exactly one cup.
std::shared_ptr<BaseFood> Water();

} // namespace QuickFoods
