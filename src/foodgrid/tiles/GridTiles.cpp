/*
 * Decides which foods of the database become tiles of the home grid, and which tiles show. Custom
 * foods that were not eaten recently count as idle: a load leaves them out and only notes that
 * they exist, and opening the hidden foods loads them after all. The filter and search rules then
 * judge each tile. Searches pass through UpdateSearch, which runs the local search and then tells
 * listeners the text.
 */
#include "foodgrid/tiles/GridTiles.h"

#include "base/Log.h"
#include "model/diary/FoodLogManager.h"
#include "model/food/FoodDatabase.h"
#include "model/food/QuickFoods.h"
#include "model/user/LocalUser.h"
#include "ui/stack/UIState.h"
#include "ui/stack/ViewHost.h"

namespace {

// Without a FoodLogManager no food counts as idle, so nothing is held back.
bool IsIdleID(const QString& id)
{
    return FoodLogManager::Instance && !FoodLogManager::Instance->IsFoodRecent(id);
}

bool IsIdleFood(const FoodPtr& food)
{
    return dynamic_cast<const CustomFood*>(food.get()) && IsIdleID(food->ID());
}

bool IsIdleTile(const FoodTile& tile)
{
    return tile.IsCustom && IsIdleID(tile.ID);
}

// Quick foods are refused because they come to the grid as fixed tiles; a null food is refused
// too.
bool CanHaveTile(const FoodPtr& food)
{
    return food && !food->IsDeleted() && !QuickFoods::IsQuick(food->ID());
}

} // namespace

GridTiles::GridTiles(UIState* screen)
    : FoodBrowser(screen)
    , m_screen(screen)
{
    connect(FoodDatabase::Instance, &FoodDatabase::itemAdded, this,
            [this](const SaveablePtr& record) { OnNewFood(FoodDatabase::Cast(record)); });
    // A grid view that takes in rows while it is built in slices, before it has laid out any, keeps later tiles at its
    // top: the foods that arrive meanwhile join once it is whole.
    Tiles()->HoldRowsWhile([screen] { return ViewHost::BuildsViewOf(screen); });
}

void GridTiles::LoadFoods()
{
    FoodDatabase::Instance->ScanForIDChanges();
    std::vector<FoodPtr> foods = FoodDatabase::Instance->GetAll();
    std::erase_if(foods, std::not_fn(CanHaveTile));
    // Foods that can have no tile are gone by now, so the flag speaks only of idle foods that
    // could be shown. With 50 foods of which 8 are idle, it becomes true and 42 are loaded.
    m_hasIdleFoods = std::erase_if(foods, IsIdleFood) > 0;
    Tiles()->Load(foods);
    CheckCategories();
    // A reload that comes by itself, after a sync, must not take away what the user is looking at.
    if (m_screen->Supressed())
        return UpdateHiddenFoodButtons();
    // The load above left the idle foods out, and an open "Hidden" category needs them back before
    // it is filtered again.
    if (SelectedCategory() == HiddenFilter)
        LoadIdleFoods();
    ReFilter();
}

void GridTiles::OnNewFood(const FoodPtr& food)
{
    if (!CanHaveTile(food))
        return;
    // An idle newcomer gets no tile; the flag alone lets OffersHiddenFoods point to it.
    if (IsIdleFood(food)) {
        m_hasIdleFoods = true;
        return;
    }
    Tiles()->Add(food);
    if (m_screen->Supressed())
        m_showNewFoods.Request();
    Log::Debug(Log::Ui, "Added " + food->DisplayName());
}

void GridTiles::LoadIdleFoods()
{
    std::vector<FoodPtr> foods = FoodDatabase::Instance->GetAll();
    std::erase_if(foods, std::not_fn(CanHaveTile));
    // The difference in number tells whether foods are still held back: 50 foods against 42 tiles
    // leave 8, and all 50 are loaded anew. With equal numbers the tiles stay as they are, so
    // repeated calls cost no reload.
    const qsizetype missing = std::ssize(foods) - std::ssize(Tiles()->Tiles());
    if (missing <= 0)
        return;
    Log::Debug(Log::Ui, "Not Recent Foods: " + QString::number(missing));
    Tiles()->Load(foods);
}

void GridTiles::UpdateHiddenFoodButtons()
{
    m_viewHiddenActivated = false;
    ShowFromTop({}, {});
}

void GridTiles::SetSingleCategoryFilterActive(const QString& category)
{
    if (LogsCategoryTaps)
        Log::Debug(Log::Ui, "Filter on Category Tapped is: " + SelectedCategory());
    EndCategoriesOnStart();
    // A tap on the category already chosen switches it off and returns to the whole grid.
    if (category == SelectedCategory()) {
        // The stored set names every category, also those that no food has at the moment.
        LocalUser::Instance->SetFoodGridFiltersActive((AllCategories() << HiddenFilter).join(u'|'));
        return UpdateHiddenFoodButtons();
    }
    m_viewHiddenActivated = false;
    if (category == HiddenFilter)
        LoadIdleFoods();
    ShowFromTop(category, {});
}

QString GridTiles::SelectedCategory() const
{
    // While the search looks through hidden foods, "Hidden" counts as chosen, whatever the base
    // class would answer.
    return m_viewHiddenActivated ? HiddenFilter : FoodBrowser::SelectedCategory();
}

void GridTiles::UpdateSearch(const QString& text)
{
    m_heldSearchTerm = text.toLower();
    // Another text ends the look through the hidden foods, while the same text sent again keeps
    // it. The comparison must come before the base class takes the new text.
    if (text != SearchText())
        m_viewHiddenActivated = false;
    FoodBrowser::UpdateSearch(text);
    emit searched(text);
}

QString GridTiles::EmptyText() const
{
    // Enter looks further, in the food search service.
    if (IsSearching())
        return "Press Enter to look for it in our food database.";
    if (IsHiddenShown())
        return "Foods that you hide with Edit Food Grid in the Menu appear here.";
    return FoodBrowser::EmptyText();
}

void GridTiles::PreventNativeCancelFromClearingText()
{
    const QString term = m_heldSearchTerm.trimmed();
    if (!term.isEmpty())
        UpdateSearch(term);
    // UpdateSearch stores the term again, so it is cleared last; a second call then brings nothing
    // back.
    m_heldSearchTerm.clear();
}

void GridTiles::EndSearchEdit()
{
    if (IsSearching())
        UpdateHiddenFoodButtons();
}

bool GridTiles::OffersHiddenFoods() const
{
    if (!IsSearching() || m_viewHiddenActivated || Tiles()->FoodCount() > 0)
        return false;
    // Joining the entries makes a list of nothing but empty strings count as no hidden foods.
    return m_hasIdleFoods || !LocalUser::Instance->HiddenFoods().join(QString()).isEmpty();
}

void GridTiles::ActivateViewHiddenFoods()
{
    // The flag has to be set before ShowFromTop, because SearchRule chooses its rule by it.
    m_viewHiddenActivated = true;
    LoadIdleFoods();
    ShowFromTop(HiddenFilter, SearchText());
}

FoodTileModel::Rule GridTiles::FilterRule() const
{
    const QSet<QString> hidden = HiddenIDs();
    const bool quickAddShown = !hidden.contains(QuickFoods::HiddenID);
    // The hidden set is captured when the rule is built, so later changes to it need a new rule.
    // Among the fixed tiles water always passes, and the others go together by the one HiddenID.
    // Under "Hidden" a tile passes when the user hid it or it is idle; elsewhere it must pass the
    // base rule and not be idle.
    return [=, onlyHidden = Filter() == HiddenFilter, passes = FoodBrowser::FilterRule()](const FoodTile& tile) {
        if (tile.IsFixed)
            return quickAddShown || QuickFoods::IsWater(tile.ID);
        return onlyHidden ? hidden.contains(tile.ID) || IsIdleTile(tile) : passes(tile) && !IsIdleTile(tile);
    };
}

FoodTileModel::Rule GridTiles::SearchRule() const
{
    if (m_viewHiddenActivated) {
        return [text = SearchText().trimmed().toLower(), isHidden = FilterRule()](const FoodTile& tile) {
            return !tile.IsFixed && tile.LowerName.contains(text) && isHidden(tile);
        };
    }
    // A matching food that the user hid can still be found here, unless it is a catalogue food
    // whose name a custom food bears. The custom names are fetched at the first tile that needs
    // them and kept in the rule for the rest, hence the mutable lambda.
    return [hidden = HiddenIDs(), matches = FoodBrowser::SearchRule(),
            customNames = std::optional<QSet<QString>>()](const FoodTile& tile) mutable {
        if (!matches(tile))
            return false;
        if (tile.IsCustom || !hidden.contains(tile.ID))
            return true;
        // A catalogue food that the user replaced by their own version stays away.
        if (!customNames) {
            const QStringList names = FoodDatabase::Instance->CustomFoodNames();
            customNames.emplace(names.begin(), names.end());
        }
        return !customNames->contains(tile.Name);
    };
}
