/*
 * Declares a popup that QML reads through properties and C++ fills through one of two
 * SetupNutrition() overloads, for a food or for a meal. The private FoodBreakdown() takes a name,
 * an icon and a set of facts, so neither parameter list depends on which kind is shown. The texts,
 * the icon and the meal flag share the one changed() signal.
 */
#pragma once

#include "friends/FriendFoods.h"
#include "ui/stack/UIState.h"

#include <QUrl>

/// The nutrition facts of one of a friend's foods or meals, as amounts and as shares of today's goals, with the offer
/// to save it into "My Foods".
class SharedNutritionPopup : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title MEMBER FoodTitleText NOTIFY changed)
    Q_PROPERTY(QUrl icon READ IconUrl NOTIFY changed)
    Q_PROPERTY(QString calories MEMBER CaloriesText NOTIFY changed)
    Q_PROPERTY(QString protein MEMBER ProteinText NOTIFY changed)
    Q_PROPERTY(QString carbs MEMBER CarbText NOTIFY changed)
    Q_PROPERTY(QString fat MEMBER FatText NOTIFY changed)
    Q_PROPERTY(QString fiber MEMBER DietaryFiberText NOTIFY changed)
    Q_PROPERTY(QString sugarAlcohol MEMBER SugarAlchoholText NOTIFY changed)
    Q_PROPERTY(QString caloriesShare MEMBER CaloriesPercentage NOTIFY changed)
    Q_PROPERTY(QString proteinShare MEMBER ProteinPercentage NOTIFY changed)
    Q_PROPERTY(QString carbsShare MEMBER CarbPercentage NOTIFY changed)
    Q_PROPERTY(QString fatShare MEMBER FatPercentage NOTIFY changed)
    Q_PROPERTY(bool meal READ IsMeal NOTIFY changed)
public:
    // A plain assignment from C++ to these members emits nothing, so code that fills them has to
    // emit changed() before QML reads them again.
    QString FoodTitleText;
    QString CaloriesText;
    QString ProteinText;
    QString CarbText;
    QString FatText;
    QString DietaryFiberText;
    QString SugarAlchoholText;
    QString CaloriesPercentage;
    QString ProteinPercentage;
    QString CarbPercentage;
    QString FatPercentage;

    void SetupNutrition(FriendFoodPtr food, bool deleted);
    void SetupNutrition(FriendMealPtr meal, bool deleted, UnDownloadedFoods unDownloaded);

    Q_INVOKABLE void DownloadFood();
    Q_INVOKABLE void Cancel() { PopFromStack(); }

    QUrl IconUrl() const { return m_icon.Url(); }
    // Rests on the meal pointer alone; m_friendFood has no say in it.
    bool IsMeal() const { return m_friendMeal != nullptr; }

private:
    struct Facts {
        int calories = 0;
        float protein = 0, carbs = 0, fat = 0, fiber = 0, sugarAlcohol = 0;
    };
    void FoodBreakdown(const QString& name, Sprite icon, const Facts& facts);
    // Both parameters come by value, because a reference to a caller's temporary could dangle once
    // a coroutine suspends.
    Routine Save(Routine copy, QString name);

    FriendFoodPtr m_friendFood;
    FriendMealPtr m_friendMeal;
    bool m_foodWasDeleted = false;
    UnDownloadedFoods unDownloadedFoods;
    Sprite m_icon;
};
