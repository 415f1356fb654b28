#pragma once

#include "model/food/BaseFood.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqml.h>

class CustomFoodWindow;

/// One food of "My Foods": what its row shows, and what its controls do.
class CustomFoodEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(QUrl picture READ Picture NOTIFY changed)
    Q_PROPERTY(QString calories READ CalorieText CONSTANT)
    Q_PROPERTY(QString carbs READ CarbText CONSTANT)
    Q_PROPERTY(QString fat READ FatText CONSTANT)
    Q_PROPERTY(QString protein READ ProteinText CONSTANT)
    Q_PROPERTY(bool hidden READ IsHidden NOTIFY changed)
    Q_PROPERTY(bool canHide READ CanHide CONSTANT)
    Q_PROPERTY(bool divider READ HasDivider CONSTANT)
public:
    /// The row draws itself from the food at once; the first row of a group has no divider above it.
    CustomFoodEntry(CustomFoodWindow* window, FoodPtr food, bool divider);

    const FoodPtr MyFood;

    /// The display name, or "Missing Name".
    QString Name() const;
    QUrl Picture() const { return m_picture; }
    QString CalorieText() const;
    QString CarbText() const;
    QString FatText() const;
    QString ProteinText() const;
    /// Not among the foods that the grid shows.
    bool IsHidden() const { return m_foodIsHidden; }
    /// Foods can be hidden only while the grid leaves out those not used lately.
    static bool CanHide();
    bool HasDivider() const { return m_divider; }

    /// Opens the food: a meal in the meal creator, any other food in the nutrition editor.
    Q_INVOKABLE void Clicked();
    /// Hides the food from the grid, or shows it there again, and says which.
    Q_INVOKABLE void ToggleHidden();
    /// Flags the food as deleted, without a question; the list is rebuilt without it.
    Q_INVOKABLE void DeleteFood();
    /// The food's picture; one still on its way replaces the default when it arrives.
    void SetIcon();

signals:
    void changed();

private:
    static QString GramsText(float grams);

    QPointer<CustomFoodWindow> m_window;
    QUrl m_picture;
    bool m_foodIsHidden = false;
    bool m_divider = true;
};
