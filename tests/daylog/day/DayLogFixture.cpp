/*
 * Fills the diary and works the day log's menus and dialogs for the tests that derive from this
 * fixture. Food goes into the user's current log, so a test that switches logs also switches where
 * Eat and EatMeal write. Rows are found by their exact title in the window on top, so OpenDayLog,
 * or another way to that screen, has to come first.
 */
#include "daylog/day/DayLogFixture.h"

#include "backend/services/SaveSystem.h"
#include "support/ModelCheck.h"

void DayLogFixture::BeginDiary(int daysAgo)
{
    SaveSystem::SetDate("FirstDayLogDate", DaysAgo(daysAgo));
    Logs().CreateLog(DaysAgo(daysAgo), true);
}

EatenFood DayLogFixture::Eat(const QString& foodID, float portion, const QString& unit, const QString& label)
{
    // The ID is set separately below, so an entry can name a food that the database doesn't hold.
    EatenFood entry(FoodDatabase::Instance->GetObject(foodID), portion, unit);
    entry.FoodID = foodID;
    entry.MealLabel = label;
    User().CurrentLog()->AddFood(entry);
    return entry;
}

MealPtr DayLogFixture::StoreMeal(const std::vector<EatenFood>& parts, float servings)
{
    const auto meal = std::make_shared<Meal>();
    meal->SetDisplayName("Stew");
    meal->SetFoods(parts);
    meal->SetNumberOfServings(servings);
    meal->SetDirty(true);
    FoodDatabase::Instance->AddObject(meal);
    return meal;
}

QString DayLogFixture::EatMeal(const MealPtr& meal, float servings, const QString& label)
{
    // The group is taken once, before any part is added, so that all parts share it and count as
    // one logging.
    const QString group = User().CurrentLog()->NextGroup(meal->ID());
    for (const EatenFood& part : meal->GetFoods()) {
        // Portions are scaled from the whole recipe: 4 eggs in a recipe of 4 servings, eaten as 1
        // serving, become 4 x 1 / 4 = 1 egg.
        EatenFood entry(part.Food(), part.Portion * servings / meal->NumberOfServings(), {});
        entry.Group = group;
        entry.MealLabel = label;
        User().CurrentLog()->AddFood(entry);
    }
    return group;
}

FoodLogWindow& DayLogFixture::OpenDayLog()
{
    FoodLogWindow& window = *Stack().Push<FoodLogWindow>();
    CheckModel(window.List());
    return window;
}

QStringList DayLogFixture::Titles()
{
    QStringList titles;
    for (const DayLogRow& row : Top<FoodLogWindow>().List()->Rows())
        titles << row.Title;
    return titles;
}

int DayLogFixture::RowOf(const QString& title)
{
    // Without this check a wrong title would go on as row -1; the error lists the titles that are
    // there.
    if (!Titles().contains(title))
        throw DriveError(title + " is not among " + Titles().join(" | "));
    return int(Titles().indexOf(title));
}

void DayLogFixture::ChooseOption(const QString& rowTitle, const QString& option)
{
    FoodLogWindow& window = Top<FoodLogWindow>();
    window.ShowOptions(RowOf(rowTitle), &window);
    const QList<DropdownData> entries = window.DropdownSelector->MenuData;
    window.DropdownSelector->Choose(
        int(std::ranges::find(entries, option, &DropdownData::ButtonName) - entries.begin()));
}

void DayLogFixture::EnterNumber(const QString& text)
{
    Top<NumberPopupText>().SetText(text);
    Top<NumberPopupText>().Complete();
}

void DayLogFixture::PickFromList(const QString& label)
{
    ListSelectionPopup& popup = Top<ListSelectionPopup>();
    popup.ChangeSelection(int(popup.Labels().indexOf(label)));
    popup.Submit();
}
