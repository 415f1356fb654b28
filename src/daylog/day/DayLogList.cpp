/*
 * Builds the rows of one day's list out of its log and keeps them as a list model. Show makes the
 * rows afresh, card by card: notices, the sections with food, then water. Replace fits the result
 * into the rows already there, so that a view sees small changes. ToggleExpansion takes the same
 * path: it changes the fold state and calls Show again.
 */
#include "daylog/day/DayLogList.h"

#include "backend/services/IconManager.h"
#include "base/Numbers.h"
#include "daylog/day/DayMeasures.h"
#include "daylog/day/EntryAmount.h"
#include "model/diary/FastLogManager.h"
#include "model/food/BaseFood.h"
#include "model/user/LocalUser.h"

namespace {

using Grams = std::array<float, 4>;
using Kind = DayLogRow::Kind;

/// The goals and the day's amounts, against which every bar is drawn.
class BarScale {
public:
    // The order of carbs, fat, protein and fiber has to match the names in Bars. Fiber is last so
    // that a count of 3 leaves it out.
    BarScale(const LocalUser& user, const DayLog& log)
        : m_day{log.CarbsEaten(), log.FatEaten(), log.ProteinEaten(), log.FiberEaten()}
        , m_goals{float(user.CarbGoal()), float(user.FatGoal()), float(user.ProteinGoal()), float(user.FiberGoal())}
        , m_count(user.TrackFiber() ? 4 : 3)
    {
    }

    QVariantList DayBars() const { return Bars(m_day, {}); }

    QVariantList Bars(const Grams& own, const Grams& above) const
    {
        const QString names[]{BaseFood::NetCarbsName(), "Fat", "Protein", "Fiber"};
        QVariantList bars;
        for (size_t index = 0; index < m_count; ++index) {
            // Capped so that a bar stays within its track. With a goal of 200, a day of 150, 50
            // above and 40 of its own, the shares are 0.75, 0.25 and 0.45. The last field compares
            // without the cap, or going over the goal could not be told.
            const auto share = [&](float grams) { return std::clamp(SafeRatio(grams, m_goals[index]), 0.f, 1.f); };
            bars << QVariant::fromValue(
                DayLogBar{names[index], NutrientSums::GramsText(own[index]), share(m_day[index]), share(above[index]),
                          share(own[index] + above[index]), SafeRatio(m_day[index], m_goals[index]) > 1});
        }
        return bars;
    }

private:
    Grams m_day;
    Grams m_goals;
    size_t m_count;
};

DayLogRow MakeRow(Kind type, const QString& key, const QString& title, const Sprite& picture = {},
                  const QString& figure = {})
{
    DayLogRow row;
    row.Type = type;
    row.Key = key;
    row.Title = title;
    row.Picture = picture.Url();
    row.Figure = figure;
    return row;
}

DayLogRow FoodRow(Kind type, const QString& key, const QString& title, const BaseFood& food, const NutrientSums& sums)
{
    DayLogRow row = MakeRow(type, key, title, food.IconSprite(), QString::number(sums.Calories));
    row.Detail = QString("%1 %2 · Fat %3 · Protein %4")
                     .arg(BaseFood::NetCarbsName(), NutrientSums::GramsText(sums.Grams[NutrientSums::Carbs]),
                          NutrientSums::GramsText(sums.Grams[NutrientSums::Fat]),
                          NutrientSums::GramsText(sums.Grams[NutrientSums::Protein]));
    return row;
}

DayLogRow EntryRow(Kind type, const EatenFood& entry)
{
    const QString title = EntryAmount::Describe(entry);
    if (const FoodPtr food = entry.Food()) {
        NutrientSums sums;
        sums.Add(entry);
        return FoodRow(type, entry.InstanceID, title, *food, sums);
    }
    DayLogRow row =
        MakeRow(type, entry.InstanceID, title, IconManager::Instance ? IconManager::Instance->DefaultSprite : Sprite());
    row.Detail = "This food is missing";
    return row;
}

} // namespace

void DayLogList::Show(const DayLogPtr& log)
{
    // Another day forgets which meals were folded; sections are remembered by label and stay
    // folded.
    if (std::exchange(m_log, log) != log)
        m_foldedMeals.clear();
    m_sections = EatenFoodCategory::Sort(log->FoodToday());
    const BarScale scale(*LocalUser::Instance, *log);
    m_summaryBars = scale.DayBars();

    std::vector<DayLogRow> rows;
    const auto append = [&rows](Card card) {
        // front() and back() need a row. A card of one row both opens and closes.
        if (card.empty())
            return;
        card.front().OpensCard = card.back().ClosesCard = true;
        std::ranges::move(card, std::back_inserter(rows));
    };
    append(Notices());
    // Has to be decided here, after the notices and before the water card, which is added on every
    // day.
    m_blank = rows.empty() && log->FoodCount() == 0 && log->WaterDrankCups() <= 0;
    Grams above{};
    for (const EatenFoodCategory& section : m_sections) {
        if (!section.IsEmpty())
            append(Section(section, scale.Bars(section.Sums.Grams, above)));
        // Added after the section's bars are made, so that each starts where the earlier ones end:
        // 30 grams, then 50, of a goal of 200 put the second section at 0.15 to 0.4.
        std::ranges::transform(above, section.Sums.Grams, above.begin(), std::plus());
    }
    append(Water());
    Replace(std::move(rows));
}

DayLogList::Card DayLogList::Notices() const
{
    Card card;
    if (const int burned = m_log->CaloriesBurned(); burned > 0)
        card.push_back(
            MakeRow(Kind::Notice, "Burned", "Burned", Sprite::BuiltIn("fire"), QString::number(burned) + " Calories"));
    const FastLogManager* fasts = FastLogManager::Instance;
    // Without a fast manager the hours are 0, which gives no row.
    if (const float hours = fasts ? fasts->CalculateFastedHoursForDay(m_log->LogDate()) : 0; hours > 0)
        card.push_back(MakeRow(Kind::Notice, "Fasted", "Fasted", Sprite::BuiltIn("stopwatch"),
                               hours >= 24 ? QString("All Day") : FormatNumber(hours, u"###0.0") + " Hours"));
    return card;
}

DayLogList::Card DayLogList::Section(const EatenFoodCategory& section, const QVariantList& bars) const
{
    Card card{
        MakeRow(Kind::Header, section.Label, section.Label, {}, QString::number(section.Sums.Calories) + " Calories")};
    // Set before the fold is looked at, so a folded section still shows its calories and bars.
    card.front().Bars = bars;
    card.front().Expanded = !m_foldedSections.contains(section.Label);
    if (!card.front().Expanded)
        return card;

    for (const EatenFood& entry : section.Foods)
        card.push_back(EntryRow(Kind::Food, entry));
    for (const EatenMeal& meal : section.Meals) {
        // The group serves as the key, by which ToggleExpansion finds the meal's entries in the
        // log again.
        card.push_back(FoodRow(Kind::Meal, meal.Group, meal.Title(), *meal.Recipe, meal.Sums()));
        card.back().Expanded = IsExpanded(meal);
        if (card.back().Expanded)
            for (const EatenFood& entry : meal.Entries)
                card.push_back(EntryRow(Kind::Part, entry));
    }
    return card;
}

DayLogList::Card DayLogList::Water() const
{
    const QString label = "Water";
    Card card{MakeRow(Kind::Header, label, label)};
    card.front().Expanded = !m_foldedSections.contains(label);
    // The row stays on a dry day, as the way to enter water for it.
    const float cups = m_log->WaterDrankCups();
    if (card.front().Expanded)
        card.push_back(MakeRow(Kind::Water, "WaterDrunk", cups > 0 ? DayMeasures::WaterText(cups) : "Add water",
                               Sprite::BuiltIn("droplet")));
    return card;
}

bool DayLogList::IsExpanded(const EatenMeal& meal) const
{
    // The entries carry a state of their own, which folding the section overrides without changing
    // it. The meal must have at least one entry.
    return meal.Entries.front().Expanded() && !m_foldedMeals.contains(meal.Group);
}

void DayLogList::ToggleExpansion(const DayLogRow& row)
{
    if (row.IsMeal()) {
        // Once the override is dropped, the entries' state is flipped only if it equals what the
        // row showed. A meal folded along with its section, its entries still expanded, thus just
        // opens; one shown open is flipped shut.
        m_foldedMeals.remove(row.Key);
        const std::vector<EatenFood> entries = m_log->GetFoodsInGroup(row.Key);
        if (!entries.empty() && entries.front().Expanded() == row.Expanded)
            m_log->ExpandToggleGroup(row.Key);
    } else if (!m_foldedSections.remove(row.Key)) {
        // Folding a section folds its meals too, and they stay folded when it opens again.
        m_foldedSections.insert(row.Key);
        if (const auto section = std::ranges::find(m_sections, row.Key, &EatenFoodCategory::Label);
            section != m_sections.end())
            for (const EatenMeal& meal : section->Meals)
                m_foldedMeals.insert(meal.Group);
    }
    // A copy is passed because Show exchanges m_log: given a reference to m_log itself, it would
    // read the pointer just moved out and lose the log.
    Show(DayLogPtr(m_log));
}

/// Inserts or removes only as many rows as the count differs by, at the first place where the lists part.
void DayLogList::Replace(std::vector<DayLogRow> rows)
{
    // Going from A, B, C, D to A, D parts the lists at 1 and removes rows 1 to 2. The parting
    // place is never past the end of the shorter list, so both ranges below stay in bounds.
    const auto parting = std::ranges::mismatch(m_rows, rows, {}, &DayLogRow::Key, &DayLogRow::Key);
    const int first = int(parting.in1 - m_rows.begin());
    if (const int added = int(rows.size()) - rowCount(); added > 0) {
        beginInsertRows({}, first, first + added - 1);
        // Copied, not moved, since the loop below compares these rows again.
        m_rows.insert(parting.in1, parting.in2, parting.in2 + added);
        endInsertRows();
    } else if (added < 0) {
        beginRemoveRows({}, first, first - added - 1);
        m_rows.erase(parting.in1, parting.in1 - added);
        endRemoveRows();
    }
    // Both lists are equally long by now. Rows that differ at a place, even in key, are
    // overwritten there.
    for (size_t place = 0; place < rows.size(); ++place) {
        if (m_rows[place] == rows[place])
            continue;
        m_rows[place] = std::move(rows[place]);
        emit dataChanged(index(int(place)), index(int(place)));
    }
}

QVariant DayLogList::data(const QModelIndex& index, int role) const
{
    // An index past the end or with a parent gets an empty value, as does another role.
    if (role != RowRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return QVariant::fromValue(m_rows[size_t(index.row())]);
}
