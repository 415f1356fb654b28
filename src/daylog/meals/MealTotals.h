#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Meal;

/// What one serving of a meal holds, ready to draw.
struct MealTotals {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString caloriesText MEMBER CaloriesText)
    Q_PROPERTY(QString carbsText MEMBER CarbsText)
    Q_PROPERTY(QString fatText MEMBER FatText)
    Q_PROPERTY(QString proteinText MEMBER ProteinText)
    Q_PROPERTY(float carbsShare MEMBER CarbsShare)
    Q_PROPERTY(float fatShare MEMBER FatShare)
    Q_PROPERTY(float proteinShare MEMBER ProteinShare)
    Q_PROPERTY(QString carbsPercent MEMBER CarbsPercent)
    Q_PROPERTY(QString fatPercent MEMBER FatPercent)
    Q_PROPERTY(QString proteinPercent MEMBER ProteinPercent)
public:
    static MealTotals Of(const Meal& meal);
    /// A share from 0 to 1 as a whole percentage, "37%".
    static QString PercentText(float share);

    QString CaloriesText;
    // Markup.
    QString CarbsText;
    QString FatText;
    QString ProteinText;
    // Each nutrient's share of the energy of the three, from 0 to 1.
    float CarbsShare = 0;
    float FatShare = 0;
    float ProteinShare = 0;
    QString CarbsPercent = PercentText(0);
    QString FatPercent = PercentText(0);
    QString ProteinPercent = PercentText(0);
};
