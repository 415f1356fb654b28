#pragma once

#include "base/TimeSpan.h"
#include "foodgrid/day/DayPrompt.h"
#include "foodgrid/day/FastBanner.h"
#include "foodgrid/header/GridHeader.h"
#include "foodgrid/header/RefreshGesture.h"
#include "foodgrid/header/SyncStatus.h"
#include "foodgrid/search/GridSearch.h"
#include "foodgrid/tiles/GridTiles.h"
#include "ui/stack/UIState.h"

class CustomFood;
class ElasticFood;

/// The home screen: the day's totals over the food tiles. Every food that the user logs goes through it.
class FoodGrid : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(GridHeader* header READ Header CONSTANT)
    Q_PROPERTY(GridTiles* browser READ Browser CONSTANT)
    Q_PROPERTY(DayPrompt* day READ Day CONSTANT)
    Q_PROPERTY(FastBanner* fast READ Fast CONSTANT)
    Q_PROPERTY(SyncStatus* status READ Status CONSTANT)
    Q_PROPERTY(RefreshGesture* refresh READ Refresh CONSTANT)
    Q_PROPERTY(GridSearch* search READ Search CONSTANT)
    Q_PROPERTY(bool customFoodsOffered READ CustomFoodsOffered CONSTANT)
    Q_PROPERTY(bool coachingShown MEMBER m_coachingShown NOTIFY coachingChanged)
    Q_PROPERTY(bool statsShown READ StatsShown NOTIFY statsShownChanged)
    Q_PROPERTY(bool searchFieldShown READ SearchFieldShown NOTIFY searchFieldShownChanged)

public:
    /// The home grid, of whichever generation.
    static inline QPointer<FoodGrid> Instance;

    /// The hidden foods changed; the grid goes back to showing everything else when it is next uncovered.
    bool UpdatedHiddenFoods = false;
    /// The food logged next came from a search, and flies from the middle of the window.
    bool ActivateSearchTriggered = false;

    /// Logs so many servings under `CurrentMeal`, a meal as its parts, through `FoodLogging`; the indicator flies the
    /// food to the day log.
    void EatFood(const std::shared_ptr<BaseFood>& food, float portion, const QString& measurementLabel,
                 bool autoDisplayIndicator);
    /// "Breakfast", "Lunch", "Dinner" or "Snack", as `FoodLogging` keeps it.
    QString CurrentMeal() const;
    void SetCurrentMeal(const QString& meal);
    /// A portion panel was opened: the tiles stay as they are when the grid is uncovered.
    void FoodOpened() { m_foodOpened = true; }
    /// Does what a press on the food's tile does; false when it has none.
    Q_INVOKABLE bool TapFood(const QString& id);
    /// The water meter opens the water's portion panel.
    Q_INVOKABLE void TapWater();
    /// Opens quick add unasked.
    void OpenSatMode();
    /// Opens the barcode scanner, which needs the network and, when there is a camera, its permission; `fromGrid`
    /// sends the screens that follow back to the grid.
    Q_INVOKABLE void ScanBarcode(bool fromGrid);

    virtual void RefreshValues(bool animate);
    void AppOpened(TimeSpan /*lastSeenTimespan*/) { RefreshValues(false); }
    Q_INVOKABLE void ChangeTressinCount();
    void EndOfFastCheck() { m_fast->EndOfFastCheck(); }

    /// Rebuilds the tiles from the food database, at once.
    void ReloadFood();
    void ReFilter() { m_browser->ReFilter(); }
    void SetAlphabeticalButtonShown(const QString& letter) { m_browser->SetAlphabeticalButtonShown(letter); }
    Q_INVOKABLE void HiddenFoodsInfoTapped();
    /// The coaching button follows the user's setting, and the coaching profile as it comes and goes.
    void SetUpCoachingDisplay();
    bool CoachingShown() const { return m_coachingShown; }
    /// The day's figures; a generation whose suggestions take their place hides them while they show.
    bool StatsShown() const;
    /// The search field; a generation that hides it under another screen shows it again when uncovered.
    bool SearchFieldShown() const { return m_searchFieldShown; }
    /// The coach screen for a user with a profile and a verified number, else the sign-up.
    Q_INVOKABLE void TappedCoaching();
    /// A search hit as a new custom food, not stored.
    static std::shared_ptr<CustomFood> SetAsBrandedFood(const ElasticFood& food);
    /// Opens the nutrition editor on a new food, which the grid shows once it is saved.
    Q_INVOKABLE void CreateFood();
    /// Opens "My Foods".
    Q_INVOKABLE void PushCustomFoods();
    /// The scene has a "My Foods" screen to open.
    static bool CustomFoodsOffered();

    /// Goes on showing the category and the search of the grid that this one replaces as the home screen.
    void TakeOver(const FoodGrid& older);

    /// Where in the window a logged food flies to; the navigation keeps it on its day-log button.
    void SetFlightTarget(QPointF target);

    GridHeader* Header() const { return m_header; }
    GridTiles* Browser() const { return m_browser; }
    DayPrompt* Day() const { return m_day; }
    FastBanner* Fast() const { return m_fast; }
    SyncStatus* Status() const { return m_status; }
    RefreshGesture* Refresh() const { return m_refresh; }
    GridSearch* Search() const { return m_search; }

signals:
    void coachingChanged();
    void statsShownChanged();
    void searchFieldShownChanged();
    /// The picture and the text fly between these points of the window; a null start stands for its middle.
    void foodEaten(const QUrl& picture, const QString& text, QPointF start, QPointF end);
    /// The first food of a new diary was logged: the way to the day log is worth pointing out.
    void firstFoodLogged();
    /// The user pulled the totals down to have everything fetched anew.
    void refreshRequested();

protected:
    /// What sets a generation of the grid apart in data; a subclass sets it in its constructor.
    struct Generation {
        /// A logged food flies from its tile to the day log.
        bool eatenFoodFlies = true;
        /// The day's fibre stands beside the other nutrients, when the user tracks it.
        bool fiberShown = true;
        /// The calorie counter carries an arrow that points the way it counts.
        bool calorieArrow = false;
        /// Counting up, the calories are the goal less what is left, and they never show as over the goal.
        bool countsFromGoal = false;
        /// The grid answers the screens that it opens and that cannot name it.
        bool answersLink = true;
        /// The scan checks the camera permission aloud, and opens the scanner by itself once the user allows it;
        /// otherwise its message only asks, and the next tap on the scan control opens it.
        bool scanFollowsPermission = true;
        /// The suggestions take the place of the day's figures while they show.
        bool statsGiveWayToSuggestions = false;
        /// Another screen over the grid hides its search field.
        bool searchHiddenWhenCovered = false;
        /// A tap on a category logs the filter in force.
        bool logsCategoryTaps = false;
        GridSearch::Style search;
        DayPrompt::Style day;
    };
    Generation m_generation;

    /// Makes this grid the instance of its generation; false when another one is.
    virtual bool ClaimGrid() { return ClaimInstance(Instance, this); }
    void Awake() override;
    void Start() override;
    void OnSupression() override;
    void OnUnsupressed() override;
    void OnApplicationPause(bool paused) override;

    // What another generation of the grid does its own way.
    virtual std::vector<FoodTile> FixedTiles() const;
    virtual void OpenPortionPanel(const std::shared_ptr<BaseFood>& food);
    virtual void OpenQuickAdd(const FoodTile& tile);

private:
    bool m_coachingShown = false;
    bool m_searchFieldShown = true;
    /// The tile that the user picked last.
    struct Selection {
        Sprite picture;
        QPointF origin;
    };

    void FollowModel();
    void FollowLogging();
    /// Answers the screens that the grid opens and that cannot name it.
    void AnswerLink();
    void FoodLogged(const std::shared_ptr<BaseFood>& food, float portion, const QString& measurementLabel,
                    bool autoDisplayIndicator, bool becameRecent);
    void CheckForLostLogin();
    void Tapped(const FoodTile& tile, QPointF origin);
    void AnimateFoodEatenIndicator(const QString& text);
    /// Hands a search's foods to the cards that check them.
    void ShowSearchResults(const std::vector<std::shared_ptr<BaseFood>>& foods);
    void OpenScanner(bool fromGrid);
    /// Opens the scanner once the camera may be used, if that is within a minute.
    Routine ListenForCameraPermission(bool fromGrid);

    GridHeader* m_header = nullptr;
    GridTiles* m_browser = nullptr;
    DayPrompt* m_day = nullptr;
    FastBanner* m_fast = nullptr;
    SyncStatus* m_status = nullptr;
    RefreshGesture* m_refresh = nullptr;
    GridSearch* m_search = nullptr;
    QPointF m_flightTarget;
    std::optional<Selection> m_selection;
    /// The category handed over by the grid that this one replaced, until the tiles are loaded.
    QString m_keptFilter;
    bool m_foodOpened = false;
    bool m_foodEaten = false;
    Routine m_permissionWait;
};
