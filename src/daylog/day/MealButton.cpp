/*
 * Edits all entries of one logged meal together, finding them by the group they share. The button
 * stores no entries: each action reads them from its log again when it starts and once more when
 * its dialog is answered, so changes made in between are respected. Dialog callbacks hold a copy
 * of the button, which also keeps hold of the log. After a change the screen is asked to refresh.
 */
#include "daylog/day/MealButton.h"

#include "daylog/day/EatenFoodButton.h"
#include "daylog/day/MealLabels.h"
#include "ui/dialogs/Dialogs.h"

MealButton::MealButton(UIState* screen, DayLogPtr log, QString group)
    : m_screen(screen)
    , m_log(std::move(log))
    , m_group(std::move(group))
{
}

std::optional<EatenMeal> MealButton::Read() const
{
    // The recipe is found by group alone, and the entries are then taken from this log. A group
    // with no entries left counts as gone, so callers may use `front()` freely.
    std::optional<EatenMeal> meal = EatenMeal::Find(m_group);
    if (meal)
        meal->Entries = m_log->GetFoodsInGroup(m_group);
    return meal && !meal->Entries.empty() ? meal : std::nullopt;
}

void MealButton::EditPortion() const
{
    const std::optional<EatenMeal> meal = Read();
    if (!meal) {
        EatenFoodButton::ReportMissingFood(m_screen);
        return;
    }
    NumberPopupText* popup =
        m_screen->Manager()->PushNumericPopup("Adjust " + meal->Recipe->DisplayName() + " Portion",
                                              {m_screen, [row = *this](float servings) { row.SetServings(servings); }});
    popup->Min = 0.1f;
    popup->Max = 9999;
    popup->IncrementAmount = 0.1f;
    // Starts at 1 when the servings eaten cannot be told from the entries.
    popup->StartingValue = meal->ServingsEaten().value_or(1);
    popup->SetLabel("servings");
}

// Rescales each entry from the recipe instead of from its present portion, so repeated edits do
// not build on each other. In a recipe of 4 servings that uses 2 portions of a food, choosing 3
// servings logs 1 / 4 * (2 * 3) = 1.5 portions.
void MealButton::SetServings(float servings) const
{
    const std::optional<EatenMeal> meal = Read();
    if (!meal)
        return;
    const std::vector<float> portions = meal->RecipePortions();
    for (size_t index = 0; index < portions.size(); ++index) {
        EatenFood entry = meal->Entries[index];
        // Entries without a food or without a positive recipe portion keep the amount they have.
        if (!entry.Food() || portions[index] <= 0)
            continue;
        entry.Portion = 1 / meal->Recipe->NumberOfServings() * (portions[index] * servings);
        m_log->UpdateFood(entry);
    }
    m_screen->AttemptRefresh();
}

void MealButton::ChangeMealLabel() const
{
    if (const std::optional<EatenMeal> meal = Read())
        MealLabels::Choose(m_screen, meal->Entries.front().MealLabel,
                           [row = *this](QString label) { row.SetMealLabel(label); });
}

void MealButton::SetMealLabel(const QString& label) const
{
    for (EatenFood& entry : m_log->GetFoodsInGroup(m_group)) {
        entry.MealLabel = label;
        m_log->UpdateFood(entry);
    }
    m_screen->AttemptRefresh();
}

void MealButton::PromptDeletion() const
{
    const std::optional<EatenMeal> meal = Read();
    if (!meal)
        return;
    const auto confirmed = [row = *this] {
        row.m_log->RemoveFoodsInGroup(row.m_group);
        row.m_screen->AttemptRefresh();
    };
    m_screen->Manager()->ConfirmLoss("Delete " + meal->Recipe->DisplayName() + "?", "Delete", {m_screen, confirmed});
}
