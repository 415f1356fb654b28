/*
 * Backs one row of the food list: its texts are read from the shared food record, and its controls
 * write back to that record, the recent foods and the grid. Hiding a food changes both its place
 * among the recent foods and its unhide date, then marks the record dirty and reloads the grid.
 * The hidden flag is read once, at construction, and from then on follows only the entry's own
 * toggles. A deletion just flags the record and asks the window to rebuild its list.
 */
#include "daylog/myfoods/CustomFoodEntry.h"

#include "backend/services/IconManager.h"
#include "base/Numbers.h"
#include "common/grid/GridLink.h"
#include "daylog/meals/MealCreatorWindow.h"
#include "daylog/myfoods/CustomFoodWindow.h"
#include "model/diary/FoodLogManager.h"
#include "model/diary/RecentFoods.h"
#include "model/food/Meal.h"
#include "ui/stack/UIManager.h"

namespace {

/// A hidden food's "UnhideDate" lies so many days before the recent-food window, so that a rescan leaves it out.
constexpr double DaysBeyondWindow = 5;

QString CategoryName(const QString& category)
{
    return category == u"custom" ? QStringLiteral("My Food") : category;
}

} // namespace

CustomFoodEntry::CustomFoodEntry(CustomFoodWindow* window, FoodPtr food, bool divider)
    : QObject(window)
    , MyFood(std::move(food))
    , m_window(window)
    , m_divider(divider)
{
    // An entry without a food still works: its figures are empty texts, and its controls return
    // early.
    if (!MyFood)
        return;
    SetIcon();
    // Where hiding is off, or there is no log manager, the food counts as shown.
    m_foodIsHidden = CanHide() && FoodLogManager::Instance && !FoodLogManager::Instance->IsFoodRecent(MyFood->ID());
    // A picture that is still being fetched arrives through the food.
    connect(MyFood.get(), &BaseFood::updated, this, &CustomFoodEntry::SetIcon);
}

QString CustomFoodEntry::Name() const
{
    const QString name = MyFood ? MyFood->DisplayName() : QString();
    return name.isEmpty() ? QStringLiteral("Missing Name") : name;
}

QString CustomFoodEntry::CalorieText() const
{
    return MyFood ? QString::number(MyFood->Calories()) + " Calories" : QString();
}

QString CustomFoodEntry::GramsText(float grams)
{
    return FormatNumber(grams, u"###0.#") + 'g';
}

QString CustomFoodEntry::CarbText() const
{
    return MyFood ? GramsText(MyFood->NetCarbs()) : QString();
}

QString CustomFoodEntry::FatText() const
{
    return MyFood ? GramsText(MyFood->Fat()) : QString();
}

QString CustomFoodEntry::ProteinText() const
{
    return MyFood ? GramsText(MyFood->Protein()) : QString();
}

bool CustomFoodEntry::CanHide()
{
    // Without the window every food counts as recent, so a hidden one would stay on the grid all the same.
    return RecentFoods::WindowInDays() > 0;
}

void CustomFoodEntry::SetIcon()
{
    if (!MyFood)
        return;
    const IconManager* icons = IconManager::Instance;
    Sprite sprite;
    if (!MyFood->IconName().isEmpty() && icons)
        sprite = icons->GetSpriteByName(MyFood->IconName());
    else
        sprite = MyFood->IconSprite();
    // This runs again on each update of the food, so the signal goes out only when the address
    // differs.
    if (const QUrl url = sprite.Url(); url != m_picture) {
        m_picture = url;
        emit changed();
    }
}

void CustomFoodEntry::Clicked()
{
    if (!MyFood || !m_window)
        return;
    // A meal is pushed on top of this window here, whereas EditFood would first pop the stack to
    // its default screen.
    if (const auto meal = std::dynamic_pointer_cast<Meal>(MyFood)) {
        if (auto* creator = m_window->Manager()->Push<MealCreatorWindow>())
            creator->LoadMeal(meal);
        return;
    }
    m_window->EditFood(MyFood);
}

void CustomFoodEntry::ToggleHidden()
{
    const auto food = std::dynamic_pointer_cast<CustomFood>(MyFood);
    if (!food || !CanHide() || !FoodLogManager::Instance)
        return;
    // In local time, as the grid stamps a food that it logs.
    if (m_foodIsHidden) {
        FoodLogManager::Instance->AddRecentFood(food->ID());
        food->SetUnhideDate(DateTime::Now());
    } else {
        FoodLogManager::Instance->RemoveRecentFood(food->ID());
        // With a window of 14 days the date lies 14 + 5 = 19 days back.
        food->SetUnhideDate(DateTime::Now().AddDays(-(RecentFoods::WindowInDays() + DaysBeyondWindow)));
    }
    food->SetDirty(true);
    // Flipped before the signal and the message, since both have to reflect the new state.
    m_foodIsHidden = !m_foodIsHidden;
    emit changed();
    if (GridLink::Instance)
        GridLink::Instance->ReloadFood();
    if (!m_window)
        return;
    if (m_foodIsHidden)
        m_window->Manager()->ShowMessage(Name() + " is now hidden in your FoodGrid display.", "OK", "Hidden Food");
    else
        m_window->Manager()->ShowMessage(Name() + " is now available in the " + CategoryName(food->Category())
                                             + " category.",
                                         "OK", "Available Food");
}

void CustomFoodEntry::DeleteFood()
{
    if (!MyFood || MyFood->IsDeleted())
        return;
    MyFood->SetIsDeleted(true);
    MyFood->SetDirty(true);
    if (GridLink::Instance)
        GridLink::Instance->ReloadFood();
    // The rebuild may replace this very entry, which the list releases with deleteLater, so the
    // object outlives the call.
    if (m_window)
        m_window->RefreshUI();
}
