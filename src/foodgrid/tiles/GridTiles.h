#pragma once

#include "common/tiles/FoodBrowser.h"

class UIState;

/// The home screen's tiles: they follow the food database, and keep long-idle custom foods away until "Hidden" is
/// opened.
class GridTiles : public FoodBrowser {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool offersHiddenFoods READ OffersHiddenFoods NOTIFY changed)
    Q_PROPERTY(bool hiddenShown READ IsHiddenShown NOTIFY changed)

public:
    static inline const QString HiddenFilter = QStringLiteral("Hidden");

    explicit GridTiles(UIState* screen);

    /// A tap on a category first logs the filter in force.
    bool LogsCategoryTaps = false;

    /// Rebuilds the tiles, and shows them all.
    void LoadFoods();
    /// Back to the top of the whole grid.
    void UpdateHiddenFoodButtons();
    void SetSingleCategoryFilterActive(const QString& category) override;
    QString SelectedCategory() const override;
    void UpdateSearch(const QString& text) override;
    QString EmptyText() const override;
    /// The hidden foods are showing, in their category or as a search's results.
    bool IsHiddenShown() const { return SelectedCategory() == HiddenFilter; }

    /// A search found nothing, and there are hidden foods to look through.
    bool OffersHiddenFoods() const;
    /// Shows the hidden foods that match the search.
    Q_INVOKABLE void ActivateViewHiddenFoods();
    /// The user left the search field and its results.
    Q_INVOKABLE void EndSearchEdit();
    /// Brings back the last search that the user typed, after something other than the user emptied the field.
    Q_INVOKABLE void PreventNativeCancelFromClearingText();

signals:
    /// The local search ran for this text, as typed.
    void searched(const QString& text);

protected:
    FoodTileModel::Rule FilterRule() const override;
    FoodTileModel::Rule SearchRule() const override;
    QStringList Categories() const override { return FoodBrowser::Categories() << HiddenFilter; }

private:
    void OnNewFood(const std::shared_ptr<BaseFood>& food);
    void LoadIdleFoods();

    UIState* m_screen;
    /// The search looks through the hidden foods only.
    bool m_viewHiddenActivated = false;
    bool m_hasIdleFoods = false;
    /// The text of the last search, in lower case.
    QString m_heldSearchTerm;
    FrameTask m_showNewFoods{this, [this] { UpdateHiddenFoodButtons(); }};
};
