/*
 * Shows the nutrition of a friend's food or meal with its share of the user's goals, and saves the
 * record to the user's own foods. SetupNutrition fills the texts and keeps the record, which
 * DownloadFood later clones or restores. Save waits for that copy, reports it, and closes the
 * popup once the message is answered.
 */
#include "friends/SharedNutritionPopup.h"

#include "base/Numbers.h"
#include "model/user/LocalUser.h"
#include "ui/stack/UIManager.h"

namespace {

QString Amount(float value)
{
    return FormatNumber(value, u"####0.#");
}

// Without a goal above zero the share is 0%, which also avoids dividing by zero; 230 calories of a
// 2000 goal give 100 * 230 / 2000 = 11.5%.
QString Share(float amount, int goal)
{
    return Amount(goal > 0 ? 100 * amount / float(goal) : 0) + "%";
}

} // namespace

void SharedNutritionPopup::SetupNutrition(FriendFoodPtr food, bool deleted)
{
    m_friendMeal.reset();
    m_friendFood = std::move(food);
    m_foodWasDeleted = deleted;
    // Reads the member because the parameter was moved from above and is now null.
    FoodBreakdown(m_friendFood->DisplayName(), m_friendFood->IconSprite(),
                  {m_friendFood->Calories(), m_friendFood->Protein(), m_friendFood->Carbs(), m_friendFood->Fat(),
                   m_friendFood->Fiber(), m_friendFood->SugarAlcohol()});
}

void SharedNutritionPopup::SetupNutrition(FriendMealPtr meal, bool deleted, UnDownloadedFoods unDownloaded)
{
    m_friendFood.reset();
    m_friendMeal = std::move(meal);
    m_foodWasDeleted = deleted;
    // Kept beyond the totals because cloning the meal in DownloadFood needs the same foods.
    unDownloadedFoods = std::move(unDownloaded);
    // Parts that are not copied yet count with the friend's figures.
    const FriendCopies::MealTotals totals = FriendCopies::TotalsOf(*m_friendMeal, unDownloadedFoods);
    FoodBreakdown(m_friendMeal->DisplayName(), m_friendMeal->IconSprite(),
                  {totals.Calories, totals.Protein, totals.Carbs, totals.Fat, totals.Fiber, totals.SugarAlcohol});
}

void SharedNutritionPopup::FoodBreakdown(const QString& name, Sprite icon, const Facts& facts)
{
    FoodTitleText = name;
    m_icon = icon;
    CaloriesText = Amount(float(facts.calories));
    ProteinText = Amount(facts.protein) + "g";
    CarbText = Amount(facts.carbs) + "g";
    FatText = Amount(facts.fat) + "g";
    DietaryFiberText = Amount(facts.fiber);
    SugarAlchoholText = Amount(facts.sugarAlcohol);
    // With no user the goals count as 0, so the shares read 0%.
    const LocalUser* user = LocalUser::Instance;
    CaloriesPercentage = Share(float(facts.calories), user ? user->CalorieGoal() : 0);
    ProteinPercentage = Share(facts.protein, user ? user->ProteinGoal() : 0);
    CarbPercentage = Share(facts.carbs, user ? user->CarbGoal() : 0);
    FatPercentage = Share(facts.fat, user ? user->FatGoal() : 0);
    emit changed();
}

void SharedNutritionPopup::DownloadFood()
{
    const QString id = m_friendFood ? m_friendFood->ID() : m_friendMeal ? m_friendMeal->ID() : QString();
    if (id.isEmpty())
        return PopFromStack();
    const QString name = m_friendFood ? m_friendFood->DisplayName() : m_friendMeal->DisplayName();
    // A deleted copy can still be found by its ID, so the flag must let it past this check to be
    // restored. The lookup runs at the tap, so it also finds a copy made after the popup was
    // filled.
    if (FriendCopies::OwnRecord(id) && !m_foodWasDeleted) {
        Manager()->ShowMessage("You already have " + name + " saved to My Foods.", "OK", "Already Downloaded",
                               {this, [this](int) { PopFromStack(); }});
        return;
    }
    if (m_friendFood) {
        LoadingMessage = "Saving to My Foods...";
        SetIsLoading(true);
        Save(m_foodWasDeleted ? FriendCopies::UnDeleteFood(this, m_friendFood)
                              : FriendCopies::CloneFood(this, m_friendFood),
             name);
    } else {
        LoadingMessage = "Saving Meal...";
        SetIsLoading(true);
        Manager()->SetForceLoadingScreen(true);
        Save(m_foodWasDeleted ? FriendCopies::UnDeleteMeal(this, m_friendMeal)
                              : FriendCopies::CloneMeal(this, m_friendMeal, unDownloadedFoods),
             name);
    }
}

// The name comes by value so that it outlives the wait.
Routine SharedNutritionPopup::Save(Routine copy, QString name)
{
    co_await copy;
    // Turned off for foods too, though only the meal path turns it on; both loading states end
    // before the message is shown.
    Manager()->SetForceLoadingScreen(false);
    SetIsLoading(false);
    Manager()->ShowMessage(name + " has been saved to My Foods.", "OK", "Saving Complete",
                           {this, [this](int) { PopFromStack(); }});
}
