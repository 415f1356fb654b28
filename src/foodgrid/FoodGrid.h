#pragma once

#include "base/TimeSpan.h"
#include "ui/stack/UIState.h"

#include <QPointF>
#include <QUrl>

class BaseFood;
class DayPrompt;
class FastBanner;
class GridHeader;
class GridTiles;
class QQuickItem;
class RefreshGesture;
class SyncStatus;
struct FoodTile;

/// The home screen: the day's totals over the food tiles. Every food that the user logs goes through it.
class FoodGrid : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    /// The home grid, of whichever generation.
    static inline QPointer<FoodGrid> Instance;

    /// The hidden foods changed; the grid shows everything else when it is next uncovered.
    bool UpdatedHiddenFoods = false;

    /// Logs so many servings under `CurrentMeal`, a meal as its parts; the indicator flies the food to the day log.
    void EatFood(const std::shared_ptr<BaseFood>& food, float portion, const QString& measurementLabel,
                 bool autoDisplayIndicator);
    /// "Breakfast", "Lunch", "Dinner" or "Snack".
    QString CurrentMeal() const { return m_currentMeal; }
    void SetCurrentMeal(const QString& meal) { m_currentMeal = meal; }
    /// The foods of one gram each: "quickcarbs", "quickfat" and "quickprotein".
    std::vector<std::shared_ptr<BaseFood>> QuickAddMacroFood() const;
    /// A portion panel was opened: the filter stays as it is when the grid is uncovered.
    void FoodOpened() { m_foodOpened = true; }
    /// Does what a press on the food's tile does; false when it has none.
    bool TapFood(const QString& id);

    void RefreshValues(bool animate);
    void AppOpened(TimeSpan /*lastSeenTimespan*/) { RefreshValues(false); }
    void EndOfFastCheck();

    /// Rebuilds the tiles from the food database, at once.
    void ReloadFood();
    void ReFilter();
    void SetAlphabeticalButtonShown(const QString& letter);

private:
    QString m_currentMeal;
    bool m_foodOpened = false;
};
