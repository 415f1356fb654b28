#pragma once

#include "daylog/portions/PortionScrollHandler.h"
#include "model/food/BaseFood.h"
#include "model/food/QuickFoods.h"
#include "ui/stack/UIState.h"

/// One nutrient of a portion, against the day's goal for it.
struct NutrientPreview {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString grams MEMBER Grams)
    Q_PROPERTY(float leftBefore MEMBER LeftBefore)
    Q_PROPERTY(float leftAfter MEMBER LeftAfter)
    Q_PROPERTY(bool warning MEMBER Warning)
public:
    QString Grams;
    // The share of the goal that is open without the portion and with it, from 0 to 1.
    float LeftBefore = 0;
    float LeftAfter = 0;
    /// The portion holds more than is left.
    bool Warning = false;
};

/// What the screens that portion a food share: the food, the wheels, and what the chosen amount holds.
class PortionWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PortionScrollHandler* scrollHandler MEMBER ScrollHandler CONSTANT)
    Q_PROPERTY(QString foodName READ FoodName NOTIFY changed)
    Q_PROPERTY(QUrl foodIcon READ FoodIcon NOTIFY changed)
    Q_PROPERTY(QString amountText READ AmountText NOTIFY changed)
    Q_PROPERTY(QString caloriesText READ CaloriesText NOTIFY changed)
    Q_PROPERTY(NutrientPreview carbs READ Carbs NOTIFY changed)
    Q_PROPERTY(QString carbsName READ CarbsName NOTIFY changed)
    Q_PROPERTY(NutrientPreview fat READ Fat NOTIFY changed)
    Q_PROPERTY(NutrientPreview protein READ Protein NOTIFY changed)
    Q_PROPERTY(NutrientPreview fiber READ Fiber NOTIFY changed)
    Q_PROPERTY(bool fiberShown READ IsFiberShown NOTIFY changed)
    Q_PROPERTY(bool water READ IsWater NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ CanSubmit NOTIFY changed)
public:
    PortionWindow();

    PortionScrollHandler* ScrollHandler;

    /// Null until the screen is set up.
    const FoodPtr& Food() const { return m_MyFood; }
    /// The chosen amount in servings.
    virtual float Portion() const { return ScrollHandler->Portion(); }
    /// A portion of 0 is handed on as the wheels show it.
    bool CanSubmit() const { return m_MyFood && Portion() >= 0; }
    bool IsWater() const { return m_MyFood && QuickFoods::IsWater(m_MyFood->ID()); }

    QString FoodName() const { return m_MyFood ? m_MyFood->DisplayName() : QString(); }
    QUrl FoodIcon() const;
    /// "1.5 medium".
    virtual QString AmountText() const;
    QString CaloriesText() const;
    const NutrientPreview& Carbs() const { return m_carbs; }
    /// The preview's carbs are the food's `NetCarbs`.
    static QString CarbsName() { return BaseFood::NetCarbsName(); }
    const NutrientPreview& Fat() const { return m_fat; }
    const NutrientPreview& Protein() const { return m_protein; }
    const NutrientPreview& Fiber() const { return m_fiber; }
    virtual bool IsFiberShown() const;

    /// Lets the amount be typed.
    Q_INVOKABLE virtual void ChangePortionByInput() { ScrollHandler->ChangePortionByInput(); }

protected:
    /// The caller then puts the wheels on an amount.
    void SetFood(const FoodPtr& food);
    void UpdatePreview();

private:
    FoodPtr m_MyFood;
    NutrientPreview m_carbs;
    NutrientPreview m_fat;
    NutrientPreview m_protein;
    NutrientPreview m_fiber;
};
