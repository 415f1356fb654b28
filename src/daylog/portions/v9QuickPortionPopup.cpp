/*
 * Collects three typed gram amounts and hands them to the opener's callback. The inputs stay text
 * until `Complete` parses them. The meal is not part of the result, since choosing one sets it on
 * the grid at once.
 */
#include "daylog/portions/v9QuickPortionPopup.h"

#include "base/Numbers.h"
#include "daylog/portions/MealChoice.h"
#include "model/food/QuickFoods.h"
#include "model/user/LocalUser.h"
#include "ui/stack/UIManager.h"

#include <QRegularExpression>

// Foods are matched by id, so an amount whose food is not in `FoodInfo` is left out. With 20 g
// protein, 0 g fat and 5 g carbohydrate the result is protein, then carbohydrate.
std::vector<std::pair<FoodPtr, float>> v9QuickPortionPopup::QuickPortionCallbackInfo::Portions() const
{
    std::vector<std::pair<FoodPtr, float>> portions;
    const auto add = [&](const QString& id, float grams) {
        for (const FoodPtr& food : FoodInfo) {
            if (grams > 0 && food->ID() == id)
                portions.emplace_back(food, grams);
        }
    };
    add("quickprotein", ProteinPortion);
    add("quickfat", FatPortion);
    add("quickcarbs", CarbsPortion);
    return portions;
}

void v9QuickPortionPopup::SetTextInput(float protein, float fat, float carbs)
{
    ProteinInput = GeneralText(protein, NumberStyle::Device);
    FatInput = GeneralText(fat, NumberStyle::Device);
    CarbInput = GeneralText(carbs, NumberStyle::Device);
    emit changed();
}

QString v9QuickPortionPopup::SelectedMeal() const
{
    return MealChoice::OfGrid();
}

void v9QuickPortionPopup::SelectMealTime(const QString& mealTime)
{
    MealChoice::SetOnGrid(mealTime);
    emit changed();
}

bool v9QuickPortionPopup::SatMode() const
{
    return LocalUser::Instance && LocalUser::Instance->SatMode();
}

// Needs `LocalUser::Instance` to be set. Switching the mode on also sets `RunSatModeOnStart`;
// switching it off leaves that flag as it was.
void v9QuickPortionPopup::ToggleSatMode()
{
    LocalUser& user = *LocalUser::Instance;
    user.SetSatMode(!user.SatMode());
    user.RunSatModeOnStart |= user.SatMode();
    emit changed();
}

void v9QuickPortionPopup::ShowSatInfo()
{
    Manager()->ShowMessage(
        "Simply Add Tressin or 'SAT mode' brings up the Quick Add window each time you open the app.", "Okay",
        "Information");
}

void v9QuickPortionPopup::Complete()
{
    // Once the opener has popped the window, a further call does not report the amounts again.
    if (!IsOnStack())
        return;
    OnClosedCallbackfloat(
        {QuickFoods::Macros(), ParseTextInput(ProteinInput), ParseTextInput(FatInput), ParseTextInput(CarbInput)});
}

float v9QuickPortionPopup::ParseTextInput(const QString& text)
{
    // The pattern must cover the whole text: "12.5" passes, while "1.2.3" and "-4" count as 0.
    // Empty text passes too, and is 0 if `ParseFloat` finds no value in it.
    static const QRegularExpression plainNumber(QRegularExpression::anchoredPattern("[0-9]*[.,]?[0-9]*"));
    return plainNumber.match(text).hasMatch() ? ParseFloat(text).value_or(0) : 0;
}
