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
public:
    static MealTotals Of(const Meal& meal);

    QString CaloriesText;
    // Markup.
    QString CarbsText;
    QString FatText;
    QString ProteinText;
    // Each nutrient's share of the energy of the three, from 0 to 1.
    float CarbsShare = 0;
    float FatShare = 0;
    float ProteinShare = 0;
};
