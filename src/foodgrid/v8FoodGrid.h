#pragma once

#include "foodgrid/FoodGrid.h"

/// The previous generation of the home screen, for those who keep it: three quick tiles for carbs, fat and protein,
/// no fibre, no flying picture, and its own older questions about the day.
///
/// While it is the home screen it is also `FoodGrid::Instance`, so that everything that talks to the home grid finds
/// it.
class v8FoodGrid : public FoodGrid {
    Q_OBJECT
    QML_NAMED_ELEMENT(V8FoodGrid)
    QML_UNCREATABLE("")

public:
    static inline QPointer<v8FoodGrid> Instance;

    v8FoodGrid();

    /// The three quick tiles and water, whose foods are put into the food database when they are missing.
    static std::vector<FoodTile> QuickTiles();

    /// What a quick tile's popup asks for.
    static QString QuickTileMessage(const QString& id);

    using FoodGrid::EatFood;
    /// Logs so many servings with no unit; a custom food's return to the grid is stamped in UTC.
    void EatFood(const std::shared_ptr<BaseFood>& food, float portion);
    /// Logs so many servings of the unit, as the current grid does, without the flying picture.
    void EatFood(const std::shared_ptr<BaseFood>& food, float portion, const QString& measurementLabel);

protected:
    bool ClaimGrid() override;
    std::vector<FoodTile> FixedTiles() const override;
    void OpenPortionPanel(const std::shared_ptr<BaseFood>& food) override;
    void OpenQuickAdd(const FoodTile& tile) override;
};
