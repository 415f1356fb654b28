#pragma once

#include "base/Text.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BaseFood;
class BinaryNode;

/// One logged portion of one food; a day log or a meal stores each of its entries as one short text.
class EatenFood {
public:
    EatenFood() = default;
    /// One serving.
    explicit EatenFood(const std::shared_ptr<BaseFood>& food);
    /// The food may be null.
    EatenFood(const std::shared_ptr<BaseFood>& food, float portion, const QString& measurementLabel);
    EatenFood(const QString& foodID, float portion);

    /// Tells the entry from the others of its day or meal.
    QString InstanceID = NewGuid();
    QString FoodID;
    /// In servings.
    float Portion = 1;
    /// "number:meal id" for the parts of a logged meal, else empty.
    QString Group;
    QString MealLabel;
    bool UsedServingWeight = true;
    /// The unit the user picked; empty for the food's own serving.
    QString MeasurementLabel;

    /// Whether the parts of the entry's group are shown; true without a group.
    bool Expanded() const { return Group.isEmpty() || m_expanded; }
    void SetExpanded(bool expanded) { m_expanded = expanded; }

    /// Null when the food database has no such food; the nutrients are then 0 and the portion texts empty.
    std::shared_ptr<BaseFood> Food() const;
    QString DisplayName() const;
    int Calories() const;
    /// Net or total, as the user counts them.
    float Carbs() const;
    float Fat() const;
    float Protein() const;
    float Fiber() const;
    /// The grams of a nutrient as eaten and unrounded, as the day's totals add them up: a figure shown of an entry, of
    /// its section and of its day is then rounded once, from the same sum.
    float GramsAsEaten(float (BaseFood::*nutrient)() const) const;

    QString GetPortionString() const { return GetPortionString(Portion); }
    QString GetPortionString(float multiplier) const;
    QString ConvertPortionToFraction() const;

    QString Serialize() const;
    /// Nothing for a text that cannot be decoded.
    static std::optional<EatenFood> DeSerialize(const QString& text);
    /// A copy as it would read back from storage, with the same `InstanceID`.
    EatenFood Clone() const;

    static QStringList SerializeAll(const std::vector<EatenFood>& entries);
    /// Leaves out the texts that cannot be decoded.
    static std::vector<EatenFood> DeSerializeAll(const QStringList& texts);
    /// Lets `edit` change each stored entry, or drop it by returning false. Texts that cannot be decoded stay as they
    /// are.
    static QStringList EditStored(const QStringList& texts, const std::function<bool(EatenFood&)>& edit);

    bool operator==(const EatenFood& other) const = default;

private:
    explicit EatenFood(const BinaryNode& stored);

    float Grams(float (BaseFood::*nutrient)() const) const;

    bool m_expanded = false;
};
