/*
 * Shows the database's foods, meals and scanned products as one filtered list, and runs the ways
 * to add or edit them. ShowFoods rebuilds the list whole, be it for a search, an opened group, a
 * server load or a finished entry. The step-by-step entry is a chain of popups whose callbacks
 * each store one value in the current food and ask for the next: name, carbs, fat, protein,
 * calories, serving size, serving label, category. The steps share m_currentFood, and each does
 * nothing when it is null.
 */
#include "daylog/myfoods/CustomFoodWindow.h"

#include "base/Log.h"
#include "base/Text.h"
#include "catalogue/nutrition/NutritionEditorWindow.h"
#include "catalogue/restaurants/RestaurantViewerWindow.h"
#include "common/grid/GridLink.h"
#include "daylog/meals/MealCreatorWindow.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/stack/UIManager.h"

namespace {

// The upper limit of each number popup in the entry, calories and serving size included.
constexpr float MostOfAnEntry = 9999;

/// A food with its display name, read once, so that sorting and searching read no record.
template <class Food = BaseFood>
using Named = std::pair<QString, std::shared_ptr<Food>>;

// The sort is stable, so foods whose names compare equal keep the database's order.
template <class Food>
std::vector<Named<Food>> SortedByName(const std::vector<std::shared_ptr<Food>>& foods)
{
    std::vector<Named<Food>> named;
    named.reserve(foods.size());
    for (const auto& food : foods)
        named.emplace_back(food->DisplayName(), food);
    std::ranges::stable_sort(named, [](const auto& a, const auto& b) { return CompareText(a.first, b.first) < 0; });
    return named;
}

} // namespace

QStringList CustomFoodWindow::Categories()
{
    return QStringLiteral("custom|Carbs|Fats|Protein|Dairy|Dessert|Drinks|Fruit|Misc.|Sauce|Snacks|Veggies")
        .split(u'|');
}

void CustomFoodWindow::Awake()
{
    UIState::Awake();
    // Opening or closing a group adds or removes rows of the flat list, so it takes a rebuild.
    for (MyFoodsGroup* group : {m_custom, m_meals, m_scanned})
        connect(group->Expand, &Expandable::changed, this, &CustomFoodWindow::RefreshUI);
    // Foods that arrive from the server while the list is showing join it.
    if (FoodDatabase::Instance)
        connect(FoodDatabase::Instance, &FoodDatabase::serverLoadEnded, this, &CustomFoodWindow::RefreshUI);
}

void CustomFoodWindow::OnUnsupressed()
{
    UIState::OnUnsupressed();
    // RefreshUI skips its work while the window is covered, so the list catches up here.
    RefreshUI();
}

bool CustomFoodWindow::UsesAutocorrect() const
{
    return LocalUser::Instance && LocalUser::Instance->UseAutocorrectOnInput();
}

QString CustomFoodWindow::EmptyTitle() const
{
    return m_hasFoods ? QStringLiteral("No foods found") : QStringLiteral("No foods of your own yet");
}

QString CustomFoodWindow::EmptyText() const
{
    return m_hasFoods
               ? QStringLiteral("Check the spelling, or try a shorter word.")
               : QStringLiteral("Add a food or a meal of your own, scan a product, or pick a restaurant's dish.");
}

void CustomFoodWindow::SetSearchFilter(const QString& filter)
{
    m_filter = filter;
    RefreshUI();
}

void CustomFoodWindow::UpdateSearch(const QString& text)
{
    if (text != m_searchText) {
        m_searchText = text;
        emit changed();
    }
    // The field keeps the text as typed while the filter is normalised: " Oat " stays in the field
    // and searches for "oat".
    SetSearchFilter(text.trimmed().toLower());
}

void CustomFoodWindow::RefreshUI()
{
    if (!Supressed())
        ShowFoods();
}

void CustomFoodWindow::ShowFoods()
{
    const FoodDatabase* database = FoodDatabase::Instance;
    if (!LocalUser::Instance || !database)
        return;
    std::vector<Named<>> typed, scanned;
    // The barcode alone decides the group: a food without one counts as typed, one with it as
    // scanned.
    for (const auto& [name, food] : SortedByName(database->CustomFoods()))
        (food->UPC().isEmpty() ? typed : scanned).emplace_back(name, food);
    std::vector<Named<>> meals;
    // Each Meal pointer becomes a BaseFood one here, so that addGroup can serve all three groups.
    for (const auto& [name, meal] : SortedByName(database->Meals()))
        meals.emplace_back(name, meal);

    const bool searching = !m_filter.isEmpty();
    std::vector<MyFoodsList::Row> rows;
    const auto addGroup = [&](MyFoodsGroup* group, const std::vector<Named<>>& members) {
        std::vector<FoodPtr> shown;
        for (const auto& [name, food] : members) {
            if (!searching || name.toLower().contains(m_filter))
                shown.push_back(food);
        }
        // A group with nothing to show gets no header either.
        if (shown.empty())
            return;
        // The count is of the foods that pass the filter, even when the group is closed and adds
        // only its header.
        group->SetCount(int(shown.size()));
        rows.push_back({group, nullptr, false, false});
        // A search shows its matches in closed groups too, without opening the groups themselves.
        if (group->IsExpanded() || searching) {
            for (const FoodPtr& food : shown)
                rows.push_back({group, food, food != shown.front(), false});
        }
        // The last row pushed is the header itself when the group is closed, otherwise the group's
        // last food.
        rows.back().closesCard = true;
    };
    addGroup(m_custom, typed);
    addGroup(m_meals, meals);
    addGroup(m_scanned, scanned);
    m_list->Replace(std::move(rows));

    // Counted without the filter, so that an empty list can tell a search without matches from a
    // user without foods.
    m_hasFoods = database->TotalCustomFoodsAndMeals() > 0;
    m_empty = m_list->rowCount() == 0;
    emit changed();
}

void CustomFoodWindow::EditFood(const FoodPtr& food)
{
    if (!food)
        return;
    if (const auto meal = std::dynamic_pointer_cast<Meal>(food)) {
        UIManager* manager = Manager();
        manager->PopToDefault();
        if (auto* creator = manager->Push<MealCreatorWindow>())
            creator->LoadMeal(meal);
        return;
    }
    m_currentFood = food;
    AddFood(true);
}

void CustomFoodWindow::AddFood(bool editing)
{
    m_editing = editing;
    // Dropping the current food makes the next step create a fresh one; otherwise the food last
    // worked on would be opened again.
    if (!editing)
        m_currentFood.reset();
    if (!m_currentFood)
        m_currentFood = std::make_shared<CustomFood>();
    // A food that has an ID keeps it, so an edited food remains the same record.
    if (m_currentFood->ID().isEmpty())
        m_currentFood->SetID(NewGuid());
    if (auto* editor = Manager()->Push<NutritionEditorWindow>())
        editor->SetEditedFood(m_currentFood);
}

void CustomFoodWindow::AddMeal()
{
    Manager()->Push<MealCreatorWindow>();
}

void CustomFoodWindow::AddScannedFood()
{
    UIManager* manager = Manager();
    PopToDefault();
    GridLink* grid = GridLink::Instance;
    // ScanBarcode is a callback that may be unset, so it is tested as well as the grid.
    if (grid && grid->ScanBarcode)
        grid->ScanBarcode(false);
    else
        // With no grid to check the network and the camera first, the scanner opens by itself.
        manager->Push(QStringLiteral("ScannerWindow"));
}

void CustomFoodWindow::AddRestaurantsFood()
{
    Manager()->Push<RestaurantViewerWindow>();
}

void CustomFoodWindow::StartFoodEntry(const FoodPtr& food)
{
    // The calorie step reads this flag later to choose which figure it suggests. The entry works
    // on the given food itself, not on a copy, so each value is in it as soon as its step ends.
    m_editing = food != nullptr;
    m_currentFood = food ? food : std::make_shared<CustomFood>();
    if (m_currentFood->ID().isEmpty())
        m_currentFood->SetID(NewGuid());
    Manager()->PushStringPopup("Food Name?", "New Food", {this, [this](const QString& text) { NameEntered(text); }},
                               m_currentFood->DisplayName());
}

void CustomFoodWindow::AskNumber(const QString& title, float startingValue, NumberEntered next)
{
    NumberPopupText* popup = Manager()->PushNumericPopup(title, true, {this, next});
    // Without a popup the chain stops here, and the current food stays set with the values entered
    // so far.
    if (!popup)
        return;
    popup->SetTitle(title);
    popup->Min = 0;
    popup->Max = MostOfAnEntry;
    popup->IncrementAmount = 1;
    popup->StartingValue = startingValue;
}

void CustomFoodWindow::NameEntered(const QString& text)
{
    // The food is gone once the entry has ended, so a step called after that does nothing. The
    // later steps check the same.
    if (!m_currentFood)
        return;
    const QString name = text.trimmed();
    // The word counts in upper or lower case, so "Cancel" cannot be given as a name here. The
    // check comes before the name is written, which leaves an existing food's name as it was.
    if (name.isEmpty() || name.compare(u"cancel", Qt::CaseInsensitive) == 0) {
        m_currentFood.reset();
        m_editing = false;
        return;
    }
    m_currentFood->SetDisplayName(name);
    AskNumber("Carbohydrates", m_currentFood->Carbs(), &CustomFoodWindow::CarbsEntered);
}

void CustomFoodWindow::CarbsEntered(int value)
{
    if (!m_currentFood)
        return;
    m_currentFood->SetCarbs(float(value));
    AskNumber("Fat", m_currentFood->Fat(), &CustomFoodWindow::FatEntered);
}

void CustomFoodWindow::FatEntered(int value)
{
    if (!m_currentFood)
        return;
    m_currentFood->SetFat(float(value));
    AskNumber("Protein", m_currentFood->Protein(), &CustomFoodWindow::ProteinEntered);
}

void CustomFoodWindow::ProteinEntered(int value)
{
    if (!m_currentFood)
        return;
    BaseFood& food = *m_currentFood;
    food.SetProtein(float(value));
    // A new food's calories are suggested from its nutrients: 20 g carbs, 10 g fat and 5 g protein
    // give 80 + 90 + 20 = 190. An edited food offers the figure it already has, which need not
    // match that sum.
    const float suggested = m_editing ? float(food.Calories()) : food.Carbs() * 4 + food.Fat() * 9 + food.Protein() * 4;
    AskNumber("Calories", suggested, &CustomFoodWindow::CaloriesEntered);
}

void CustomFoodWindow::CaloriesEntered(int value)
{
    if (!m_currentFood)
        return;
    m_currentFood->SetCalories(value);
    // The size starts at 1 for an edited food too, whatever weight it has stored.
    AskNumber("Serving Size", 1, &CustomFoodWindow::ServingSizeEntered);
}

void CustomFoodWindow::ServingSizeEntered(int value)
{
    if (!m_currentFood)
        return;
    m_currentFood->SetServingSizeWeight(float(value));
    StringPopup* popup = Manager()->PushStringPopup("Serving Type?", {},
                                                    {this, [this](const QString& text) { ServingLabelEntered(text); }},
                                                    m_currentFood->ServingSizeLabelWeight());
    if (popup)
        popup->SetPlaceholder("Ex. Tbsp");
}

void CustomFoodWindow::ServingLabelEntered(const QString& text)
{
    if (!m_currentFood)
        return;
    const QString label = text.trimmed();
    m_currentFood->SetServingSizeLabelWeight(label.isEmpty() ? QStringLiteral("Serving") : label);
    // The food joins the database before its category is asked for, so dismissing that popup does
    // not lose it.
    FoodDatabase::Instance->AddObject(m_currentFood);

    const QStringList categories = Categories();
    QStringList labels;
    QVariantList tags;
    // Labels and tags run in parallel: the user reads "My Foods", while the callback gets the tag
    // "custom", which is what the food stores.
    for (const QString& category : categories) {
        labels << (category == u"custom" ? QStringLiteral("My Foods") : category);
        tags << category;
    }
    ListSelectionPopup* popup = Manager()->PushListSelectionPopup("Select your food's category...");
    if (!popup)
        return;
    popup->Setup("Select your food's category...", labels, tags, int(categories.indexOf(m_currentFood->Category())));
    popup->OnSelectedCallback = {this, [this](const QVariant& category) { FoodEntryComplete(category); }};
    popup->OnDismissedCallback = {this, &CustomFoodWindow::CategoryCancelled};
}

void CustomFoodWindow::FoodEntryComplete(const QVariant& category)
{
    if (!m_currentFood)
        return;
    m_currentFood->SetCategory(category.toString());
    FinishFoodEntry();
}

// Dismissing the popup completes the entry as a choice does, and the food keeps the category it
// had.
void CustomFoodWindow::CategoryCancelled()
{
    FinishFoodEntry();
}

void CustomFoodWindow::FinishFoodEntry()
{
    // Taking the food out first makes a second call return without effect, should both a choice
    // and a dismissal be reported.
    const FoodPtr food = std::exchange(m_currentFood, nullptr);
    m_editing = false;
    if (!food)
        return;
    // On the disk at once, and uploaded when it can be: a first upload that fails is tried again, never lost.
    food->SetDirty(true);
    if (GridLink::Instance)
        GridLink::Instance->ReloadFood();
    RefreshUI();
}
