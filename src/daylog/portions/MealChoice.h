#pragma once

#include "daylog/day/MealLabels.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqml.h>

/// The four meal buttons of the portion screens, and the meal that the food grid logs under.
class MealChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList labels READ Labels CONSTANT)
public:
    /// In the order of the buttons, which is that of the day log.
    static QStringList Labels() { return MealLabels::All(); }
    /// The button for the grid's meal: the first when that is none of the four.
    static QString OfGrid();
    static void SetOnGrid(const QString& label);
};
