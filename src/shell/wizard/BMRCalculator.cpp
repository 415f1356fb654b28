/*
 * Works out a daily energy figure from the controls' values and keeps three percentages that sum
 * to 100. UpdateCalories fills m_calories, which CalorieGoalText shows; PercentChanged edits
 * m_shares, which the two map getters read. Neither path touches the other's result.
 */
#include "shell/wizard/BMRCalculator.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/food/BodyUnits.h"

QString BMRCalculator::CalorieGoalText() const
{
    return m_calories > 0 ? QString::number(m_calories) + " CALORIES" : QString();
}

QString BMRCalculator::HeightText() const
{
    if (Metric)
        return FormatNumber(BodyUnits::FeetToCM(HeightSlider), u"####") + " CM";
    // Whole inches, truncated: 5.5 feet is 66 inches and reads 5' 6".
    const int inches = TruncateToInt(HeightSlider * 12);
    return QString("HEIGHT %1' %2\"").arg(inches / 12).arg(inches % 12);
}

QString BMRCalculator::AgeText() const
{
    return "AGE " + FormatNumber(AgeSlider, u"00");
}

QVariantMap BMRCalculator::Percents() const
{
    QVariantMap percents;
    for (const Share& share : m_shares)
        percents[share.nutrient] = share.percent;
    return percents;
}

QVariantMap BMRCalculator::PercentLabels() const
{
    QVariantMap labels;
    for (const Share& share : m_shares)
        labels[share.nutrient] = share.caption + u' ' + QString::number(share.percent) + u'%';
    return labels;
}

void BMRCalculator::UpdateCalories()
{
    const bool empty = GoalWeight.isEmpty();
    // An empty field counts as 100 pounds, even in metric mode.
    const std::optional<float> weight = empty ? 100.0f : ParseFloat(GoalWeight);
    if (!weight) {
        Log::Debug(Log::Ui, "The calculator's weight is not a number: " + GoalWeight);
        return;
    }
    const float weightTerm = Metric && !empty ? 10 * *weight : BodyUnits::PoundsToKG(10 * *weight);
    // The Mifflin-St Jeor equation: 150 lbs, 5.5 feet, age 30 and male give about 1583, stored as
    // 1500.
    const float rate =
        (Male ? 5.0f : -161.0f) + (weightTerm + 6.25f * BodyUnits::FeetToCM(HeightSlider) - 5 * AgeSlider);
    Set(m_calories, TruncateToInt(100.0 * FloorToInt(rate / 100)));
}

void BMRCalculator::PercentChanged(const QString& editType, int percent)
{
    int rest = 100;
    for (Share& share : m_shares) {
        if (share.nutrient == editType)
            share.percent = std::clamp(percent, 0, 100);
        rest -= share.percent;
    }
    for (Share& share : m_shares) {
        if (share.nutrient == editType)
            continue;
        // Fat raised from 30 to 80 leaves rest at -50: protein gives up its 30, then carbs drop
        // from 40 to 20.
        const int balanced = std::clamp(share.percent + rest, 0, 100);
        rest -= balanced - std::exchange(share.percent, balanced);
    }
    emit changed();
}
