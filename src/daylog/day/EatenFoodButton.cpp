/*
 * Carries out the edits of one logged entry and regroups a day's entries after their rows have
 * moved. An edit changes a copy of the entry and hands it to the update callback, so the entry
 * held here stays as it was. Portions are stored in servings, while the dialogs show amounts in a
 * unit; EntryAmount converts between the two and needs the entry's food to exist, which is why the
 * edits check for it first. AssignMeals works on the log and the recipes directly instead of
 * through the callbacks.
 */
#include "daylog/day/EatenFoodButton.h"

#include "daylog/day/EatenFoodCategory.h"
#include "daylog/day/EntryAmount.h"
#include "daylog/day/MealLabels.h"
#include "daylog/portions/PortionUnits.h"
#include "model/diary/DayLog.h"
#include "model/food/BaseFood.h"
#include "model/food/Calculator.h"
#include "ui/dialogs/Dialogs.h"

EatenFoodButton::EatenFoodButton(UIState* screen, EatenFood entry, Write update, Write remove)
    : ConsumedItem(std::move(entry))
    , m_screen(screen)
    , m_update(std::move(update))
    , m_remove(std::move(remove))
{
}

void EatenFoodButton::ReportMissingFood(UIState* screen)
{
    screen->Manager()->ShowMessage(
        "It looks like you have a missing food. Please try restarting the app while connected to the internet.", "OK",
        "Restart");
}

void EatenFoodButton::AssignMeals(DayLog& log, const std::vector<DayLogRow>& rows)
{
    using Kind = DayLogRow::Kind;
    // This is a copy, so the iterators into it stay valid while UpdateFood changes the log, and
    // each entry can still be compared by the group it had before.
    const std::vector<EatenFood> entries = log.FoodToday();
    std::optional<EatenMeal> meal;
    for (const DayLogRow& row : rows) {
        if (row.Type == Kind::Header || row.Type == Kind::Meal) {
            // A header ends the meal above it, so entries right below a header get an empty group.
            // The same happens below a meal row whose recipe is not found.
            meal = row.Type == Kind::Meal ? EatenMeal::Find(row.Key) : std::nullopt;
            if (meal)
                meal->Entries = log.GetFoodsInGroup(meal->Group);
            continue;
        }
        const auto entry = std::ranges::find(entries, row.Key, &EatenFood::InstanceID);
        const QString group = meal ? meal->Group : QString();
        // The test against the end has to come before the group is read. An entry that already has
        // the right group is skipped, so its recipe does not gain the food a second time.
        if ((row.Type != Kind::Food && row.Type != Kind::Part) || entry == entries.end() || entry->Group == group)
            continue;
        EatenFood regrouped = *entry;
        regrouped.Group = group;
        log.UpdateFood(regrouped);
        // An entry that leaves a meal for no other changes no recipe. A recipe is also kept from
        // becoming a part of itself.
        if (!meal || entry->FoodID == meal->Recipe->ID())
            continue;
        // The recipe gains as much of the food as this logging of it has, for each of its servings.
        const std::optional<float> eaten = meal->ServingsEaten();
        // With a recipe of 4 servings of which 2 were eaten, an entry of portion 1 adds 1 * 4 / 2
        // = 2 to the recipe. When the servings eaten are unknown or zero, the whole recipe is
        // assumed and the portion goes in unchanged.
        const float servings = eaten && *eaten > 0 ? *eaten : meal->Recipe->NumberOfServings();
        EatenFood part(entry->FoodID, entry->Portion * meal->Recipe->NumberOfServings() / servings);
        part.MeasurementLabel = entry->MeasurementLabel;
        part.UsedServingWeight = entry->UsedServingWeight;
        meal->Recipe->AddFood(part);
        meal->Recipe->SetDirty(true);
    }
}

void EatenFoodButton::EditPortion() const
{
    if (!ConsumedItem.Food()) {
        ReportMissingFood(m_screen);
        return;
    }
    const EntryAmount shown(ConsumedItem);
    const auto entered = [entry = ConsumedItem, update = m_update, shown](float amount) mutable {
        // The amount is turned back into servings: with 237 ML per serving, 474 gives a portion of
        // 2. A serving size of zero would give an infinite portion, which the next test keeps out
        // of the log.
        entry.Portion = amount / shown.PerServing;
        if (std::isfinite(entry.Portion))
            update(entry);
    };
    NumberPopupText* popup =
        m_screen->Manager()->PushNumericPopup("Adjust " + ConsumedItem.DisplayName() + " Portion", {m_screen, entered});
    popup->Min = 0.001f;
    // Confirming a larger amount as it stands must not cut it.
    popup->Max = std::max(Nutrition::MeasurementConversionInfo::MaxAmount, std::ceil(shown.Amount));
    // Milliliters that stand in for a household measure are shown as whole numbers, so they move
    // in steps of 1.
    popup->IncrementAmount = !shown.IsChosenUnit && shown.Unit == u"ML" ? 1 : 0.1f;
    popup->StartingValue = shown.Amount;
    popup->SetLabel(shown.Unit);
}

bool EatenFoodButton::HasOtherUnit() const
{
    const FoodPtr food = ConsumedItem.Food();
    if (!food)
        return false;
    // An entry with a chosen unit can switch when the food offers more than one. Otherwise it can
    // switch between weight and volume, if the serving has a label on the other side.
    if (EntryAmount(ConsumedItem).IsChosenUnit)
        return PortionUnits(*food).All().size() > 1;
    return !(ConsumedItem.UsedServingWeight ? food->ServingSizeLabelVolume() : food->ServingSizeLabelWeight())
                .isEmpty();
}

void EatenFoodButton::EditUnit() const
{
    if (!HasOtherUnit())
        return;
    // HasOtherUnit has already returned false for a missing food, so the food can be dereferenced
    // below.
    if (!EntryAmount(ConsumedItem).IsChosenUnit) {
        ToggleServingType();
        return;
    }
    const PortionUnits offered(*ConsumedItem.Food());
    QStringList units;
    for (const Measure& serving : offered.All())
        units << serving.Unit;
    // The popup answers with an index, so the callback keeps the very list that was shown. The
    // portion stays the same number of servings, and the weight flag is set to agree with the new
    // label.
    const auto chosen = [entry = ConsumedItem, update = m_update, units](int index) mutable {
        entry.MeasurementLabel = units[index];
        entry.UsedServingWeight = Nutrition::Calculator::IsWeight(units[index]);
        update(entry);
    };
    m_screen->Manager()->PushListSelectionPopup("Select New Unit", units,
                                                int(units.indexOf(ConsumedItem.MeasurementLabel)), {m_screen, chosen});
}

void EatenFoodButton::ToggleServingType() const
{
    EatenFood entry = ConsumedItem;
    entry.UsedServingWeight = !entry.UsedServingWeight;
    m_update(entry);
}

void EatenFoodButton::ChangeMealLabel() const
{
    MealLabels::Choose(m_screen, ConsumedItem.MealLabel,
                       [entry = ConsumedItem, update = m_update](QString label) mutable {
                           entry.MealLabel = label;
                           update(entry);
                       });
}

void EatenFoodButton::PromptDeletion() const
{
    m_screen->Manager()->ConfirmLoss("Delete " + ConsumedItem.DisplayName() + "?", "Delete",
                                     {m_screen, [entry = ConsumedItem, remove = m_remove] { remove(entry); }});
}
