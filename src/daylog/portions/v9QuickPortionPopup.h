#pragma once

#include "model/food/BaseFood.h"
#include "ui/stack/UIState.h"

/// Quick add: asks for grams of protein, fat and carbohydrate, and for the meal. Its opener logs them and pops it.
class v9QuickPortionPopup : public UIState {
    Q_OBJECT
    QML_NAMED_ELEMENT(V9QuickPortionPopup)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString proteinInput MEMBER ProteinInput NOTIFY changed)
    Q_PROPERTY(QString fatInput MEMBER FatInput NOTIFY changed)
    Q_PROPERTY(QString carbInput MEMBER CarbInput NOTIFY changed)
    Q_PROPERTY(QString selectedMeal READ SelectedMeal NOTIFY changed)
    Q_PROPERTY(QString buttonText READ ButtonText NOTIFY changed)
    Q_PROPERTY(bool forMealCreator MEMBER m_forMealCreator NOTIFY changed)
    Q_PROPERTY(bool satMode READ SatMode NOTIFY changed)
public:
    /// The grid's foods of one gram each, and the grams as typed.
    struct QuickPortionCallbackInfo {
        std::vector<FoodPtr> FoodInfo;
        float ProteinPortion = 0;
        float FatPortion = 0;
        float CarbsPortion = 0;

        /// The foods with an amount above 0 and their grams, in the order protein, fat, carbohydrate.
        std::vector<std::pair<FoodPtr, float>> Portions() const;
    };

    Callback<void(QuickPortionCallbackInfo)> OnClosedCallbackfloat;
    // What the fields hold.
    QString ProteinInput;
    QString FatInput;
    QString CarbInput;

    void SetTextInput(float protein, float fat, float carbs);
    /// Grams that go into a meal have no meal label.
    void SetAsMealCreator(bool val) { Set(m_forMealCreator, val); }
    QString ButtonText() const { return m_forMealCreator ? "Add Tressin" : "Log Tressin"; }

    QString SelectedMeal() const;
    /// Changes the grid's meal at once, so the choice outlasts a cancel.
    Q_INVOKABLE void SelectMealTime(const QString& mealTime);

    bool SatMode() const;
    Q_INVOKABLE void ToggleSatMode();
    Q_INVOKABLE void ShowSatInfo();

    Q_INVOKABLE void Complete();
    /// Digits with at most one point or comma; anything else is 0.
    static float ParseTextInput(const QString& text);

private:
    bool m_forMealCreator = false;
};
