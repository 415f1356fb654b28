/*
 * Builds the home screen from its helper objects, wires them to the app's singletons and handles
 * what the user does on it. `Awake` creates and connects the helpers, `Start` fills the tiles.
 * Taps, link calls and search hits lead to a portion panel, quick add or the result cards. A
 * logged food goes out through `FoodLogging` and comes back by signal to `FoodLogged`, which
 * starts the flight and the counters. `m_selection`, `m_foodOpened` and `m_foodEaten` carry what
 * happened while another screen covers the grid, until `OnUnsupressed` uses and clears them.
 */
#include "foodgrid/FoodGrid.h"

#include "backend/account/FitnessUser.h"
#include "backend/records/Server.h"
#include "backend/services/FitnessLibrary.h"
#include "backend/services/SaveSystem.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "coaching/coach/CoachingDisplayWindow.h"
#include "coaching/records/CoachingManagers.h"
#include "coaching/signup/CoachingSignUpScreen.h"
#include "common/grid/GridLink.h"
#include "common/logging/FoodLogging.h"
#include "daylog/portions/PortionPanelWindow.h"
#include "daylog/portions/v9QuickPortionPopup.h"
#include "model/diary/FastLogManager.h"
#include "model/diary/FoodLogManager.h"
#include "model/food/Calculator.h"
#include "model/food/FoodDatabase.h"
#include "model/food/QuickFoods.h"
#include "model/user/LocalUser.h"
#include "ui/stack/UIManager.h"

namespace {

/// "+1.5cup"; in servings when the food has no such unit.
QString EatenAmountText(const BaseFood& food, float portion, const QString& label)
{
    using Nutrition::Calculator;
    const bool forceML = food.IsDrink();
    // A custom food is converted from its own serving label and weight, while other foods are
    // handed over whole.
    const auto table = dynamic_cast<const CustomFood*>(&food)
                           ? Calculator::GetAllPossibleConversions(food.ServingSizeLabelWeight(),
                                                                   food.ServingSizeWeight(), forceML, false)
                           : Calculator::GetAllPossibleConversions(&food, forceML, false);
    // Zero marks a missing unit. At 0.5 cup a serving, a portion of 3 gives "+1.5cup"; with an
    // empty label the same portion gives "+3".
    const float perServing = label.isEmpty() ? 0 : table.AmountIn(label);
    return '+'
           + (perServing > 0 ? FormatNumber(perServing * portion, u"0.###") + label : FormatNumber(portion, u"0.###"));
}

} // namespace

void FoodGrid::Awake()
{
    // The code below uses these instances without asking again, so a grid that wakes without them
    // builds nothing and restarts the app instead.
    if (!Server::Instance || !LocalUser::Instance || !FoodDatabase::Instance || !FoodLogging::Instance) {
        UIManager::Reboot();
        return;
    }
    // Claimed before any helper exists, so a second grid of the same generation connects to
    // nothing.
    if (!ClaimGrid())
        return;
    UIState::Awake();
    m_header = new GridHeader(this);
    m_header->FiberShown = m_generation.fiberShown;
    m_header->CalorieArrow = m_generation.calorieArrow;
    m_header->CountsFromGoal = m_generation.countsFromGoal;
    m_browser = new GridTiles(this);
    m_day = new DayPrompt(this, m_generation.day);
    m_fast = new FastBanner(this);
    m_status = new SyncStatus(this);
    m_refresh = new RefreshGesture(this);
    // The search works on the tiles, so the browser has to be built before it.
    m_search = new GridSearch(this, m_browser, m_generation.search);

    connect(m_browser, &FoodBrowser::tapped, this, &FoodGrid::Tapped);
    connect(m_status, &SyncStatus::changed, m_refresh, &RefreshGesture::CheckTutorial);
    connect(m_refresh, &RefreshGesture::refreshRequested, this, &FoodGrid::refreshRequested);
    connect(m_search, &GridSearch::foodsFound, this, &FoodGrid::ShowSearchResults);
    // `StatsShown` depends on the suggestions only in such a generation, so the others need no
    // signal.
    if (m_generation.statsGiveWayToSuggestions)
        connect(m_search, &GridSearch::changed, this, &FoodGrid::statsShownChanged);
    m_browser->LogsCategoryTaps = m_generation.logsCategoryTaps;
    // These calls connect to the helpers made above and so must stay behind them.
    FollowModel();
    FollowLogging();
    AnswerLink();
}

void FoodGrid::AnswerLink()
{
    GridLink* link = GridLink::Instance;
    if (!link || !m_generation.answersLink)
        return;
    // `FoodOpened` is noted here as in `Tapped`, so that closing the panel leaves the tiles and
    // the search term alone.
    link->OpenPortionPanel = {this, [this](const FoodPtr& food) {
                                  OpenPortionPanel(food);
                                  FoodOpened();
                              }};
    link->ReloadFood = {this, [this] { ReloadFood(); }};
    link->TapFood = {this, [this](const QString& id) { return TapFood(id); }};
    link->NoteSearchTriggered = {this, [this] { ActivateSearchTriggered = true; }};
    link->ScanBarcode = {this, [this](bool fromGrid) { ScanBarcode(fromGrid); }};
}

void FoodGrid::FollowLogging()
{
    const FoodLogging* logging = FoodLogging::Instance;
    connect(logging, &FoodLogging::foodEaten, this, &FoodGrid::FoodLogged);
    connect(logging, &FoodLogging::portionOpened, this, &FoodGrid::FoodOpened);
    // `TapFood` finds only foods that have a tile. Reloading first gives one to a food that was
    // added since the last load.
    connect(logging, &FoodLogging::foodOpenRequested, this, [this](const QString& id) {
        ReloadFood();
        TapFood(id);
    });
}

void FoodGrid::FollowModel()
{
    LocalUser* user = LocalUser::Instance;
    connect(user, &LocalUser::valuesChanged, this, [this] { RefreshValues(false); });
    connect(user, &LocalUser::dayCompletedWithCaloriesLeft, this,
            [this] { emit m_header->bankAnimationTriggered(GridHeader::Happy); });
    connect(user, &LocalUser::nutritionUpdated, this, [this, user] {
        m_browser->Tiles()->SetGramsLeft(user->CarbsLeft(), user->FatLeft(), user->ProteinLeft());
    });
    connect(FoodDatabase::Instance, &FoodDatabase::reloadRequested, this, &FoodGrid::ReloadFood);
    connect(FoodLogManager::Instance, &FoodLogManager::recentFoodsRescanned, this, &FoodGrid::ReloadFood);
    // Foods and days that arrive from the server change the totals and the bank.
    connect(FoodDatabase::Instance, &FoodDatabase::serverLoadEnded, this, [this] { RefreshValues(false); });
    connect(FoodLogManager::Instance, &FoodLogManager::serverLoadEnded, this, [this] { RefreshValues(false); });
    // The library is optional. When it is there, its loading can change which tiles pass the
    // filter.
    if (FitnessLibrary* library = FitnessLibrary::Manager) {
        connect(library, &FitnessLibrary::libraryLoaded, this, &FoodGrid::ReFilter);
        connect(library, &FitnessLibrary::libraryLoaded, m_refresh, &RefreshGesture::CheckTutorial);
    }
}

void FoodGrid::Start()
{
    CheckForLostLogin();
    ReloadFood();
    // `ReloadFood` must have filled the tiles before the category from `TakeOver` is applied. The
    // exchange empties the member, so it is applied once.
    if (!m_keptFilter.isEmpty())
        m_browser->SetFilter(std::exchange(m_keptFilter, {}) + u'~');
    // The prompt begins with a short wait, so the rest of `Start` runs before any question comes
    // up.
    m_day->ManageDayPrompt(false);
    // Without a stored fast, `CurrentFast` keeps what it holds. It is set ahead of the check that
    // follows.
    if (const FastLogPtr latest = FastLogManager::Instance ? FastLogManager::Instance->LatestLog() : nullptr)
        LocalUser::Instance->CurrentFast = latest;
    EndOfFastCheck();
    m_refresh->CheckTutorial();
    SetUpCoachingDisplay();
    if (UserCoachingProfileManager::Instance)
        connect(UserCoachingProfileManager::Instance, &UserCoachingProfileManager::profileChanged, this,
                &FoodGrid::SetUpCoachingDisplay, Qt::UniqueConnection);
}

void FoodGrid::SetUpCoachingDisplay()
{
    const bool shown = LocalUser::Instance && LocalUser::Instance->ShowCoaching();
    // Callers may run this as often as they like: the signal goes out only when the value differs.
    if (shown != m_coachingShown) {
        m_coachingShown = shown;
        emit coachingChanged();
    }
}

void FoodGrid::TappedCoaching()
{
    if (LocalUser::Instance && LocalUser::Instance->HasCoachingProfileAndVerifiedNumber())
        Manager()->Push<CoachingDisplayWindow>()->OpenWithQuestionnaire = false;
    else
        Manager()->Push<CoachingSignUpScreen>();
}

void FoodGrid::CheckForLostLogin()
{
    // Only someone who was logged in before and no longer is gets the message; a user without an
    // account is left in peace.
    if (!FitnessUser::Instance || FitnessUser::LoggedIntoAccount() || !FitnessUser::WasLoggedIn())
        return;
    Manager()->Push("UserProfileWindow");
    Manager()->ShowMessage(
        "You have been logged out of your account. Please re-enter your password and login again to restore your data.",
        "Okay", "Information");
}

bool FoodGrid::StatsShown() const
{
    // Before `Awake` there is no search yet, and the figures count as shown.
    return !(m_generation.statsGiveWayToSuggestions && m_search && m_search->SuggestionsShown());
}

void FoodGrid::OnSupression()
{
    UIState::OnSupression();
    if (m_generation.searchHiddenWhenCovered && std::exchange(m_searchFieldShown, false))
        emit searchFieldShownChanged();
}

void FoodGrid::OnUnsupressed()
{
    UIState::OnUnsupressed();
    // Needs no look at the generation: only `OnSupression` clears the flag, so where the field is
    // never hidden the old value is true and nothing is emitted.
    if (!std::exchange(m_searchFieldShown, true))
        emit searchFieldShownChanged();
    // Before `Start` the tiles are not loaded, and `Start` does its own refresh.
    if (!HasStarted())
        return;
    // A tile that was picked but not logged must not lend its picture and place to a later food.
    m_selection.reset();
    // The counters that a logged food set running go on, now that they can be seen.
    RefreshValues(m_foodEaten);
    // After a portion panel the user goes on in the same results, so the term stays. After another
    // screen the field is emptied, the tiles are filtered anew and the saved search is put back,
    // in that order.
    if (!m_foodOpened)
        m_browser->ClearSearchField();
    // A portion panel can only take a star away; walking thousands of tiles for nothing would slow every logging.
    if (!m_foodOpened || m_browser->SelectedCategory() == FoodBrowser::FavoritesFilter)
        ReFilter();
    if (!m_foodOpened)
        m_search->RestoreSavedSearch();
    // Each flag covers one visit to another screen, and the steps above still read them, so they
    // are cleared only here.
    m_foodEaten = m_foodOpened = false;
    EndOfFastCheck();
    if (std::exchange(UpdatedHiddenFoods, false))
        m_browser->UpdateHiddenFoodButtons();
}

void FoodGrid::OnApplicationPause(bool paused)
{
    // The work is due on the return to the foreground. The `true` given to the day prompt tells it
    // that this is a return and not a start.
    if (paused)
        return;
    RefreshValues(false);
    m_refresh->CheckTutorial();
    m_day->ManageDayPrompt(true);
    Invoke(0.75, [this] { EndOfFastCheck(); });
}

void FoodGrid::RefreshValues(bool animate)
{
    LocalUser& user = *LocalUser::Instance;
    // The header counts against the goal, so one has to be set before it refreshes.
    if (!user.NutritionGoal())
        user.SetNutritionGoalForToday();
    m_header->Refresh(animate);
    if (user.LogSet())
        user.TriggerFoodUpdate();
}

void FoodGrid::ChangeTressinCount()
{
    LocalUser::Instance->SetTressinCountingDown(!LocalUser::Instance->TressinCountingDown());
    RefreshValues(false);
}

void FoodGrid::ReloadFood()
{
    // The day's quick entries count only once their foods are in the database.
    QuickFoods::Macros();
    m_browser->Tiles()->SetFixedTiles(FixedTiles());
    m_browser->LoadFoods();
    // Behind another screen the term would be lost again when the grid is uncovered.
    if (!Supressed())
        m_search->RestoreSavedSearch();
    RefreshValues(false);
}

std::vector<FoodTile> FoodGrid::FixedTiles() const
{
    // Quick Add carries no food. `Tapped` has to branch it off before a portion panel would be
    // opened with null.
    return {{QuickFoods::QuickAddID, "Quick Add", Sprite::BuiltIn("high-voltage"), nullptr},
            {QuickFoods::WaterID, "Water", Sprite::BuiltIn("droplet"), QuickFoods::Water()}};
}

void FoodGrid::HiddenFoodsInfoTapped()
{
    Manager()->ShowMessage("Foods can be marked as Hidden via the Food Grid Editor in Settings.\n\nTo view a Hidden "
                           "Food, you can search for it by name, or use this category to view it on the Food Grid "
                           "directly.",
                           "OK", "Hidden Food");
}

void FoodGrid::TapWater()
{
    TapFood(QuickFoods::WaterID);
}

bool FoodGrid::TapFood(const QString& id)
{
    // A tap made by code has no place on the screen. The null origin lets the flight start from
    // the middle of the window.
    const auto tile = m_browser->Tiles()->Find(id);
    if (tile)
        Tapped(*tile, {});
    return tile != nullptr;
}

void FoodGrid::Tapped(const FoodTile& tile, QPointF origin)
{
    const Selection selection{tile.Picture(), origin};
    // Water is a quick food too, but it has a food of its own and takes the way of an ordinary
    // tile.
    if (QuickFoods::IsQuick(tile.ID) && !QuickFoods::IsWater(tile.ID)) {
        m_selection = selection;
        OpenQuickAdd(tile);
        return;
    }
    // The answer may come after the tiles were rebuilt, so the callback holds copies of the food
    // and the selection and not the tile. `m_selection` is set only once eating goes ahead.
    m_fast->AskBeforeEating({this, [this, selection, food = tile.Food] {
                                 m_selection = selection;
                                 OpenPortionPanel(food);
                                 FoodOpened();
                             }});
}

void FoodGrid::OpenSatMode()
{
    // While this flag is set, `DayPrompt::IsQuickAddDue` turns down a quick add at the start; a
    // return from the background is not held back by it.
    LocalUser::Instance->RunSatModeOnStart = true;
    TapFood(QuickFoods::QuickAddID);
}

void FoodGrid::OpenPortionPanel(const FoodPtr& food)
{
    Manager()->Push<PortionPanelWindow>()->SetUpPortionWindow(food);
}

void FoodGrid::OpenQuickAdd(const FoodTile&)
{
    auto* popup = Manager()->Push<v9QuickPortionPopup>();
    // Each entry is logged with its indicator off, so `FoodLogged` leaves `m_selection` for the
    // one flight that stands for all of them.
    const auto logGrams = [this, popup](const v9QuickPortionPopup::QuickPortionCallbackInfo& typed) {
        const auto portions = typed.Portions();
        for (const auto& [food, grams] : portions)
            EatFood(food, grams, "g", false);
        // Must run before the popup is removed, since uncovering the grid clears `m_selection`.
        // Nothing typed means no flight, but the popup still closes.
        if (!portions.empty())
            AnimateFoodEatenIndicator("+ Tressin");
        Manager()->Remove(popup);
    };
    popup->OnClosedCallbackfloat = {this, logGrams};
}

QString FoodGrid::CurrentMeal() const
{
    return FoodLogging::Instance ? FoodLogging::Instance->CurrentMeal() : QString();
}

void FoodGrid::SetCurrentMeal(const QString& meal)
{
    if (FoodLogging::Instance)
        FoodLogging::Instance->SetCurrentMeal(meal);
}

// Only passes the food on. The grid reacts in `FoodLogged`, so foods that other screens log
// through `FoodLogging` get the same response.
void FoodGrid::EatFood(const FoodPtr& food, float portion, const QString& measurementLabel, bool autoDisplayIndicator)
{
    if (FoodLogging::Instance)
        FoodLogging::Instance->EatFood(food, portion, measurementLabel, autoDisplayIndicator);
}

void FoodGrid::FoodLogged(const FoodPtr& food, float portion, const QString& measurementLabel,
                          bool autoDisplayIndicator, bool becameRecent)
{
    const LocalUser& user = *LocalUser::Instance;
    if (autoDisplayIndicator && m_generation.eatenFoodFlies) {
        // A search hit has no tile, so its own icon flies, from the middle. Reading the flag
        // clears it, so it serves one food.
        if (std::exchange(ActivateSearchTriggered, false))
            m_selection = Selection{food->IconSprite(), {}};
        AnimateFoodEatenIndicator(EatenAmountText(*food, portion, measurementLabel));
    }
    // The comparison is strict: 1999 eaten of a goal of 2000 plays `Eating`, while 2000 of 2000
    // already plays `Shake`.
    emit m_header->bankAnimationTriggered(user.CaloriesEaten() < user.CalorieGoal() ? GridHeader::Eating
                                                                                    : GridHeader::Shake);
    if (becameRecent)
        ReFilter();
    m_foodEaten = true;
    RefreshValues(true);

    // The key is stored before the signal, so a second food on the first day does not bring the
    // hint again.
    if (const QString key = "SeenEatenTutorial"; user.DayCount() == 1 && !SaveSystem::GetBool(key)) {
        SaveSystem::SetBool(key, true);
        emit firstFoodLogged();
    }
}

void FoodGrid::TakeOver(const FoodGrid& older)
{
    // Only kept here, as `Start` applies it; this must therefore run before `Start`, and after
    // `Awake` of both grids.
    m_keptFilter = older.m_browser->Filter();
    // The saved term wins. Only when there is none does the text now in the older grid's field go
    // over.
    const QString search = older.m_search->SavedSearchString();
    m_search->KeepSearch(search.isEmpty() ? older.m_browser->SearchText() : search);
}

void FoodGrid::SetFlightTarget(QPointF target)
{
    m_flightTarget = target;
}

void FoodGrid::AnimateFoodEatenIndicator(const QString& text)
{
    // Taking the selection out gives each pick at most one flight. A food logged without a pick,
    // as after a scan, ends in the log line.
    if (const auto selection = std::exchange(m_selection, std::nullopt))
        emit foodEaten(selection->picture.Url(), text, selection->origin, m_flightTarget);
    else
        Log::Debug(Log::Ui, "Animate Food Indicator aborted! NULL Selected button");
}
