#pragma once

#include "model/food/MeasurementConversionInfo.h"

#include <QString>

class BaseFood;

/// An amount of a unit.
struct Measure {
    QString Unit;
    float Amount = 1;
};

/// The units in which a food can be portioned, each with the amount that makes one serving.
class PortionUnits {
public:
    PortionUnits() = default;
    explicit PortionUnits(const BaseFood& food);

    /// In the order they are offered. There is at least one, and every amount is finite and above 0.
    const std::vector<Measure>& All() const { return m_servings; }
    /// One serving in this unit, however it is spelled; null when the unit is not offered.
    const Measure* Find(const QString& unit) const;
    /// One serving in the unit that suits the food and the user's system of units.
    const Measure& Default() const { return m_default; }
    /// Not clamped.
    const Nutrition::MeasurementConversionInfo& Table() const { return m_table; }

    /// The unit that the food was last logged in on this device.
    static QString LastUsed(const QString& foodID, const QString& fallback);
    static void SetLastUsed(const QString& foodID, const QString& unit);

private:
    void Offer(const QString& unit, float amount, bool first = false);
    Measure ChooseDefault(const BaseFood& food, const QString& volumeLabel) const;

    Nutrition::MeasurementConversionInfo m_table;
    std::vector<Measure> m_servings;
    Measure m_default;
};
