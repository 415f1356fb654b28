/*
 * Shapes the older home grid through the switches in m_generation and through overrides of
 * FoodGrid. Claiming the grid also makes it reachable as v8FoodGrid::Instance and directs servings
 * from GridLink to it. Those servings and the amounts from the quick popup both end in the
 * two-argument EatFood, which logs the food and stamps custom ones.
 */
#include "foodgrid/v8FoodGrid.h"

#include "common/grid/GridLink.h"
#include "daylog/portions/PortionPanelWindowV8.h"
#include "daylog/portions/QuickPortionPopup.h"
#include "model/food/CustomFood.h"
#include "model/food/FoodDatabase.h"
#include "model/food/QuickFoods.h"
#include "ui/stack/UIManager.h"

v8FoodGrid::v8FoodGrid()
{
    m_generation.eatenFoodFlies = false;
    m_generation.fiberShown = false;
    m_generation.calorieArrow = true;
    m_generation.statsGiveWayToSuggestions = true;
    m_generation.logsCategoryTaps = true;
    m_generation.day = {
        .versionNotice = false, .quickAdd = false, .droppedCalories = false, .toLatestLog = true, .goalNotice = true};
}

QString v8FoodGrid::QuickTileMessage(const QString& id)
{
    if (id == u"quickcarbs")
        return "Grams of carbs to add...";
    if (id == u"quickfat")
        return "Grams of fat to add...";
    // Any other id gets the protein text.
    return "Grams of protein to add...";
}

bool v8FoodGrid::ClaimGrid()
{
    // When the claim fails, Instance and the link's callback stay as they were.
    if (!ClaimInstance(FoodGrid::Instance, static_cast<FoodGrid*>(this)))
        return false;
    Instance = this;
    if (GridLink* link = GridLink::Instance)
        link->EatServings = {this, [this](const FoodPtr& food, float portion) { EatFood(food, portion); }};
    return true;
}

std::vector<FoodTile> v8FoodGrid::FixedTiles() const
{
    return QuickTiles();
}

std::vector<FoodTile> v8FoodGrid::QuickTiles()
{
    // The quick foods are put into the food database here too, so that the tiles and the day find them.
    const std::vector<FoodPtr> macros = QuickFoods::Macros();
    // The pictures are matched to the macros by position, so they must keep the order of
    // QuickFoods::Macros() and be no fewer.
    const char* pictures[] = {"bread", "avocado", "cut-of-meat"};
    std::vector<FoodTile> tiles;
    for (size_t at = 0; at < macros.size(); ++at) {
        // The tile carries the database's own food for the id, not the one that Macros() returned.
        const FoodPtr food = FoodDatabase::Instance->FindBaseFoodByID(macros[at]->ID());
        tiles.emplace_back(macros[at]->ID(), macros[at]->DisplayName(), Sprite::BuiltIn(pictures[at]), food);
    }
    tiles.emplace_back(QuickFoods::WaterID, "Water", Sprite::BuiltIn("droplet"), QuickFoods::Water());
    return tiles;
}

void v8FoodGrid::OpenPortionPanel(const FoodPtr& food)
{
    if (auto* panel = Manager()->Push<PortionPanelWindowV8>())
        panel->SetUpPortionWindow(food);
}

void v8FoodGrid::OpenQuickAdd(const FoodTile& tile)
{
    auto* popup = Manager()->Push<v8QuickPortionPopup>();
    if (!popup)
        return;
    popup->IsInteger = false;
    popup->Min = 0;
    popup->Max = 999;
    popup->StartingValue = 1;
    popup->IncrementAmount = 0.1f;
    popup->SetMessage(QuickTileMessage(tile.ID));
    // The grams are passed on as the portion, so 12.5 entered logs 12.5 servings. The callback
    // holds the food itself, because the tile is only a reference that may be gone when the popup
    // closes.
    popup->OnClosedCallbackFloat = {this, [this, food = tile.Food](float grams) { EatFood(food, grams); }};
}

void v8FoodGrid::EatFood(const FoodPtr& food, float portion)
{
    EatFood(food, portion, {}, false);
    // The cast yields null for a food that is not custom, which is then only logged.
    if (const auto custom = std::dynamic_pointer_cast<CustomFood>(food)) {
        custom->SetUnhideDate(DateTime::UtcNow());
        custom->SetDirty(true);
    }
}

// Unlike the overload without a label, this one leaves a custom food's unhide date alone.
void v8FoodGrid::EatFood(const FoodPtr& food, float portion, const QString& measurementLabel)
{
    EatFood(food, portion, measurementLabel, false);
}
